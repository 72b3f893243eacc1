/*
 * Gives the modules the session's shared database services: the next code of a table and the check
 * that a value is not already taken. NomeJaExiste picks the insert or the update query by the
 * state of the record, and turns a hit into a message and a change of focus. Table and column
 * names pass through CheckedNames before they enter the SQL text, while the values travel as
 * parameters.
 */
#include "core/security/TSessao.h"

#include "core/db/CheckedNames.h"
#include "core/db/JetConnection.h"
#include "core/db/KeyCounter.h"
#include "core/services/MessageService.h"

TSessao::TSessao(JetConnection &db, MessageService &messages, UsuarioLogado usuario,
                 std::unique_ptr<TPermissoes> permissoes, Servicos servicos)
    : m_db(db), m_messages(messages), m_usuario(std::move(usuario)), m_permissoes(std::move(permissoes)),
      m_servicos(std::move(servicos))
{
}

int TSessao::RetornaValorChave(const QString &table)
{
    return int(KeyCounter::Next(m_db, table));
}

bool TSessao::JaExisteNomeRegistroInsert(const QString &table, const QString &column, const QVariant &value)
{
    using namespace CheckedNames;
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = :v")
                           .arg(BracketedTable(m_db, table), BracketedColumn(m_db, table, column)),
                       {{QStringLiteral("v"), value}})
               .toInt()
           > 0;
}

bool TSessao::JaExisteNomeRegistroUpdate(const QString &table, const QString &column, const QVariant &key,
                                         const QVariant &value, const QString &keyColumn)
{
    using namespace CheckedNames;
    // The row being edited is left out by its key, so saving a record with its name unchanged does
    // not count as a duplicate.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = :v AND %3 <> :k")
                           .arg(BracketedTable(m_db, table), BracketedColumn(m_db, table, column),
                                BracketedColumn(m_db, table, keyColumn)),
                       {{QStringLiteral("v"), value}, {QStringLiteral("k"), key}})
               .toInt()
           > 0;
}

bool TSessao::NomeJaExiste(DsState state, const QString &table, const QString &column, const QString &keyColumn,
                           const QVariant &value, const QVariant &key, const QString &caption,
                           const std::function<void()> &focusField)
{
    bool duplicado = false;
    // Inactive and Browse match neither branch: no query runs and no duplicate is reported.
    if (state == DsState::Insert)
        duplicado = JaExisteNomeRegistroInsert(table, column, value);
    else if (state == DsState::Edit)
        duplicado = JaExisteNomeRegistroUpdate(table, column, key, value, keyColumn);
    if (!duplicado)
        return false;
    m_messages.ShowMessage(QStringLiteral("O campo \"") + caption + QStringLiteral("\" já possui o valor \"")
                           + value.toString()
                           + QStringLiteral("\" em outro registro e não pode se repetir! Modifique este campo e "
                                            "salve novamente."));
    // focusField may be left out by the caller, and calling an empty std::function would throw.
    if (focusField)
        focusField();
    return true;
}
