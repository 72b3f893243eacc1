/*
 * Lists, saves and deletes rows of TiposMovimento, keeping no state between calls. A save passes
 * three checks in turn (name, direction, duplicate name) and the first that fails shows its
 * message and returns 0, before GravaCadastro::Grava receives the two statements. A deletion is
 * refused while Movimentacoes refers to the type, and otherwise needs the user's confirmation.
 */
#include "people/TiposMovimento.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/services/MessageService.h"
#include "people/GravaCadastro.h"

QVector<TiposMovimento::Tipo> TiposMovimento::Lista()
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome, Sentido FROM TiposMovimento ORDER BY Nome"));
    QVector<Tipo> tipos;
    // The three columns go into Tipo by position: code, name, direction.
    for (int r = 0; r < rs.RecordCount(); ++r)
        tipos.append({rs.value(r, 0).toInt(), rs.value(r, 1).toString(), rs.value(r, 2).toString()});
    return tipos;
}

int TiposMovimento::Salva(const Tipo &tipo)
{
    // The trimmed copy is what gets compared and stored, so a name of blanks alone counts as
    // empty.
    const QString nome = tipo.nome.trimmed();
    if (nome.isEmpty()) {
        m_messages.ShowMessage(QStringLiteral("Você precisa preencher o nome do tipo de movimento!"));
        return 0;
    }
    // A type saved without a direction would be offered for neither.
    if (tipo.sentido != QLatin1String("A") && tipo.sentido != QLatin1String("D") && tipo.sentido != QLatin1String("B")) {
        m_messages.ShowMessage(QStringLiteral("Você precisa escolher o sentido do tipo de movimento!"));
        return 0;
    }
    // One map serves the duplicate count and both statements of the save. When type 4 is renamed,
    // Codigo <> 4 leaves its own row out of the count; a new type, with code 0, excludes no row
    // with another code.
    QVariantMap v{{QStringLiteral("nome"), nome}, {QStringLiteral("sentido"), tipo.sentido}, {QStringLiteral("codigo"), tipo.codigo}};
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM TiposMovimento WHERE Nome = :nome AND Codigo <> :codigo"), v).toInt() > 0) {
        m_messages.ShowMessage(QStringLiteral("Já existe um tipo de movimento com este nome!"));
        return 0;
    }
    return GravaCadastro::Grava(
        m_db, m_messages, tipo.codigo, v,
        QStringLiteral("INSERT INTO TiposMovimento (Nome, Sentido) VALUES (:nome, :sentido)"),
        QStringLiteral("UPDATE TiposMovimento SET Nome = :nome, Sentido = :sentido WHERE Codigo = :codigo"));
}

bool TiposMovimento::Exclui(int codigo)
{
    const QVariantMap c{{QStringLiteral("codigo"), codigo}};
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Movimentacoes WHERE CodTipoMov = :codigo"), c).toInt() > 0) {
        m_messages.ShowMessage(QStringLiteral("Você não pode excluir este tipo de movimento porque existe(m) registro(s) de "
                                              "movimentação (admissão/demisão) cadastrado(s) que fazem referência a ele!"));
        return false;
    }
    // Any answer other than mrYes, including closing the question without choosing Yes, leaves the
    // row in place.
    if (m_messages.MessageDlg(QStringLiteral("Confirma a exclusão do tipo de movimento selecionado?"),
                              MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    try {
        m_db.Execute(QStringLiteral("DELETE FROM TiposMovimento WHERE Codigo = :codigo"), c);
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return false;
    }
    return true;
}
