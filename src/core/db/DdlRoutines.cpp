/*
 * Builds Jet SQL for changes to columns, indexes and relationships and sends it through the one
 * shared connection. The routines that add or drop something look in the catalogue first and do
 * nothing when there is no work, so an upgrade step can call them again. Errors take two paths:
 * ExecutaConsultaSemTransacao turns a DbError into a message and false, while the routines that
 * call Execute directly let it reach the caller.
 */
#include "core/db/DdlRoutines.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/services/MessageService.h"

#include <QRegularExpression>

namespace {

// Marks "no index" in the result of RetornaNomeIndiceParaOCampo; callers must compare with this
// text, since an empty string is not used for it.
const QString kNoIndex = QStringLiteral("Inexistente");

// A name as Jet SQL writes it: plain when it is a plain word, else in brackets.
QString jetName(const QString &name)
{
    // Without the Unicode option \w matches ASCII letters, digits and underscore only, so Nome
    // stays plain while Função or a name with a space gets brackets.
    static const QRegularExpression plain(QStringLiteral("^\\w+$"));
    return plain.match(name).hasMatch() ? name : QLatin1Char('[') + name + QLatin1Char(']');
}

} // namespace

bool DdlRoutines::ExisteTabela(const QString &table) const
{
    return m_db.TableNames().contains(table, Qt::CaseInsensitive);
}

bool DdlRoutines::ExisteCampoNaTabela(const QString &table, const QString &column) const
{
    return ExisteTabela(table) && m_db.FieldNames(table).contains(column, Qt::CaseInsensitive);
}

// An existing column is left as it is, even when its type or width differs. The suffix follows the
// type with no space: "Text" and "(40)" give Text(40). A missing table also counts as a missing
// column, so the statement is still sent.
void DdlRoutines::CriaCampoNaTabela(const QString &table, const QString &column, const QString &type,
                                    const QString &widthSuffix)
{
    if (!ExisteCampoNaTabela(table, column))
        m_db.Execute(QStringLiteral("ALTER TABLE ") + jetName(table) + QStringLiteral(" Add Column ")
                     + jetName(column) + QLatin1Char(' ') + type + widthSuffix);
}

void DdlRoutines::CriaCampoNotNullNaTabela(const QString &table, const QString &column, const QString &type,
                                           const QString &widthSuffix)
{
    if (!ExisteCampoNaTabela(table, column))
        m_db.Execute(QStringLiteral("ALTER TABLE ") + jetName(table) + QStringLiteral(" Add Column ")
                     + jetName(column) + QLatin1Char(' ') + type + widthSuffix + QStringLiteral(" Not Null "));
}

void DdlRoutines::ExecutaConsulta(const QString &statement)
{
    // Commit is reached only when Execute returns; an exception leaves the scope with the
    // transaction uncommitted.
    JetTransaction transaction(m_db);
    m_db.Execute(statement);
    transaction.Commit();
}

// Only DbError is caught here; any other exception still reaches the caller. The message shows the
// statement as passed in, with parameter names and not their values.
bool DdlRoutines::ExecutaConsultaSemTransacao(const QString &statement, const QVariantMap &params)
{
    try {
        JetTransaction::Run(m_db, [&] { m_db.Execute(statement, params); });
        return true;
    } catch (const DbError &) {
        m_messages.ShowMessage(QStringLiteral("Erro na instrução: ") + statement);
        return false;
    }
}

bool DdlRoutines::ExisteRelacionamento(const QString &name) const
{
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM MSysRelationships WHERE szRelationship = :nome"),
                       {{QStringLiteral("nome"), name}}).toLongLong() != 0;
}

void DdlRoutines::ExcluiRelacionamento(const QString &name)
{
    if (ExisteRelacionamento(name))
        m_db.Execute(QStringLiteral("ALTER TABLE RecursosReservados DROP CONSTRAINT ") + jetName(name));
}

void DdlRoutines::ExcluiRelacionamentoComBaseNosCampos(const QString &table, const QString &column,
                                                       const QString &referencedTable,
                                                       const QString &referencedColumn)
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT szRelationship FROM MSysRelationships WHERE szColumn = :coluna AND szObject = :tabela "
                       "AND szReferencedColumn = :colunaRef AND szReferencedObject = :tabelaRef"),
        {{QStringLiteral("coluna"), column}, {QStringLiteral("tabela"), table},
         {QStringLiteral("colunaRef"), referencedColumn}, {QStringLiteral("tabelaRef"), referencedTable}});
    // The constraint is dropped only when the four names lead to exactly one row; with none or
    // several nothing changes, as there is no single name to drop. The table test covers
    // relationship rows whose table is not in the database.
    if (rs.RecordCount() != 1 || !ExisteTabela(table))
        return;
    m_db.Execute(QStringLiteral("ALTER TABLE ") + jetName(table) + QStringLiteral(" DROP CONSTRAINT [")
                 + rs.value(0, 0).toString() + QLatin1Char(']'));
}

QString DdlRoutines::RetornaNomeIndiceParaOCampo(const QString &table, const QString &column) const
{
    try {
        // Only an index on this column alone counts: for Nome, an index on (Nome, Cidade) is
        // passed over. With several matches the first in the list wins.
        for (const JetIndex &index : m_db.IndexList(table)) {
            if (index.columns.size() == 1 && index.columns.first().compare(column, Qt::CaseInsensitive) == 0)
                return index.name;
        }
    } catch (const DbError &) {
        // An error while looking counts as no index.
    }
    return kNoIndex;
}

// Drops at most one index per call. A failed DROP INDEX is shown to the user and the result is
// ignored, so the caller goes on. The table is named because a Jet index name is unique only
// within its table.
void DdlRoutines::ExcluiIndiceSeExistir(const QString &table, const QString &column)
{
    const QString name = RetornaNomeIndiceParaOCampo(table, column);
    if (name != kNoIndex)
        ExecutaConsultaSemTransacao(QStringLiteral("DROP INDEX ") + jetName(name) + QStringLiteral(" ON ") + jetName(table));
}

bool DdlRoutines::JaExisteFuncao(const QString &name) const
{
    // Count(*) yields a row even when nothing matches, so an absent name reads as 0 and not as an
    // empty result.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Funcoes WHERE Nome = :nome"),
                       {{QStringLiteral("nome"), name}}).toLongLong() != 0;
}

bool DdlRoutines::JaExistePermissao(const QString &name) const
{
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Permissoes WHERE Nome = :nome"),
                       {{QStringLiteral("nome"), name}}).toLongLong() != 0;
}

bool DdlRoutines::CopiaArquivo(const QString &source, const QString &destination)
{
    return AtomicFileWriter::CopyFile(source, destination);
}
