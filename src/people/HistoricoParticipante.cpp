/*
 * Reads, checks and writes the history rows of a person, asking and reporting through the
 * session's message service. Salva runs ChecaItem before it touches the table, and both ChecaItem
 * and ConfirmaEscolha end in the same question about visible complements left empty. A refusal
 * comes back as false or 0, with the optional foco naming the box concerned. The only state that
 * changes between calls is m_escolhido, filled by ConfirmaEscolha and open to callers by
 * reference. A DbError from a write is caught and shown, while one from a reading method goes on
 * to the caller.
 */
#include "people/HistoricoParticipante.h"

#include "people/TiposHistorico.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "people/dtmParticipantes.h"

// These texts are the keys handed to PodeAcessarProcesso, so rewording one changes which right is
// looked up.
const QString HistoricoParticipante::kIncluir = QStringLiteral("Pessoas - Incluir item do histórico");
const QString HistoricoParticipante::kExcluir = QStringLiteral("Pessoas - Excluir item do histórico");

// Connection and message service are taken from the session and held by reference, so sessao and
// participantes must outlive this object.
HistoricoParticipante::HistoricoParticipante(TSessao &sessao, TdmParticipantes &participantes)
    : m_sessao(sessao), m_participantes(participantes), m_db(sessao.Conexao()), m_messages(sessao.Mensagens())
{
}

QVector<HistoricoParticipante::TipoHistorico> HistoricoParticipante::Tipos()
{
    return TiposHistorico(m_db, m_messages).Lista();
}

// Asks for the whole list on each call. An unknown code gives a default TipoHistorico with code 0
// and empty labels, which HistoricoPessoal relies on to fall back to its own labels.
HistoricoParticipante::TipoHistorico HistoricoParticipante::Tipo(int codigo)
{
    for (const TipoHistorico &t : Tipos())
        if (t.codigo == codigo)
            return t;
    return {};
}

QVector<HistoricoParticipante::Item> HistoricoParticipante::Itens(int pessoa)
{
    // The LEFT JOIN keeps items whose type no longer exists, with an empty nomeTipo. The columns
    // stand in the order of Item's fields because the rows are built by position below; a change
    // to one needs the same change to the other.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT H.Codigo, H.CodTipoHistorico, H.Data, H.Complemento, H.Complemento2, H.Detalhamento, "
                       "T.Nome FROM Historico H LEFT JOIN TiposHistorico T ON T.Codigo = H.CodTipoHistorico "
                       "WHERE H.CodParticipante = :pessoa ORDER BY H.Data, H.Codigo"),
        {{QStringLiteral("pessoa"), pessoa}});
    QVector<Item> itens;
    for (int r = 0; r < rs.RecordCount(); ++r)
        itens.append({rs.value(r, 0).toInt(), rs.value(r, 1).toInt(), StoredDate::dateOf(rs.value(r, 2)),
                      rs.value(r, 3).toString(), rs.value(r, 4).toString(), rs.value(r, 5).toString(),
                      rs.value(r, 6).toString()});
    return itens;
}

bool HistoricoParticipante::pergunta(const QString &texto)
{
    return m_messages.MessageDlg(texto, MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
           == MessageService::mrYes;
}

// Returns true only when the user declines to go on with an empty field, not whenever one is
// empty. Hidden complements are never asked about, and a text of blanks counts as empty.
bool HistoricoParticipante::complementosVazios(const Complemento &c1, const Complemento &c2, int *foco)
{
    int posicao = 2;
    for (const Complemento *c : {&c1, &c2}) {
        if (c->visivel && c->texto.trimmed().isEmpty()
            && !pergunta(QStringLiteral("Confirma a inclusão do histórico com o campo \"") + c->rotulo
                         + QStringLiteral("\" vazio?"))) {
            if (foco)
                *foco = posicao;
            return true;
        }
        // Counts hidden complements too, so the second one is box 3 even when the first is not
        // visible.
        ++posicao;
    }
    return false;
}

bool HistoricoParticipante::ConfirmaEscolha(int tipo, const QDate &data, const Complemento &c1, const Complemento &c2,
                                            int *foco)
{
    if (tipo <= 0) {
        m_messages.ShowMessage(QStringLiteral("Você precisa escolher um tipo de histórico!"));
        if (foco)
            *foco = 0;
        return false;
    }
    if (complementosVazios(c1, c2, foco))
        return false;
    // Reached only when nothing was refused, so a cancelled attempt leaves the previous choice
    // intact. The date is kept as it came, since this check does not look at it.
    m_escolhido = {tipo, data, c1.texto, c2.texto};
    return true;
}

// The range checks skip an invalid date, so a missing date is reported only after a missing type:
// with both empty, the type message comes first and foco is 0. The question about empty
// complements comes last, once nothing else can refuse the item.
bool HistoricoParticipante::ChecaItem(int pessoa, const Item &item, const Complemento &c1, const Complemento &c2,
                                      int *foco)
{
    // Whole days on both sides: a time of day never decides.
    const QDate nascimento = m_participantes.DataNascPartic(pessoa);
    const QDate falecimento = m_participantes.DataFalecPartic(pessoa);
    const auto recusa = [&](const QString &texto, int box) {
        m_messages.ShowMessage(texto);
        if (foco)
            *foco = box;
        return false;
    };
    // The day of birth itself is refused but the day of death is accepted. For someone born on
    // 10/05/1980 who died on 03/02/2020, items from 11/05/1980 to 03/02/2020 pass both tests.
    if (item.data.isValid() && nascimento.isValid() && item.data <= nascimento)
        return recusa(QStringLiteral("A data do item de histórico não pode ser menor ou igual a data de nascimento!"), 1);
    if (item.data.isValid() && falecimento.isValid() && item.data > falecimento)
        return recusa(QStringLiteral("A data do item de histórico não pode ser maior que a data de falecimento!"), 1);
    if (item.data.isValid() && item.data.year() < 1900
        && !pergunta(QStringLiteral("A data do movimento é anterior a 1900 (") + item.data.toString(QStringLiteral("dd/MM/yyyy"))
                     + QStringLiteral("). Deseja salvar mesmo assim?"))) {
        if (foco)
            *foco = 1;
        return false;
    }
    if (item.tipo <= 0)
        return recusa(QStringLiteral("O campo \"Tipo de informação\" não pode estar vazio!"), 0);
    if (!item.data.isValid())
        return recusa(QStringLiteral("Você se esqueceu de preencher o campo \"data\"!"), 1);
    return !complementosVazios(c1, c2, foco);
}

int HistoricoParticipante::Salva(int pessoa, Item item, const Complemento &c1, const Complemento &c2, int *foco)
{
    if (!ChecaItem(pessoa, item, c1, c2, foco))
        return 0;
    // The complements written are those of c1 and c2, not the ones inside item. A hidden box is
    // stored as empty, so text left from a previously chosen type does not reach the table.
    QVariantMap valores{{QStringLiteral("pessoa"), pessoa},
                        {QStringLiteral("tipo"), item.tipo},
                        {QStringLiteral("dia"), StoredDate::wallClock(item.data)},
                        {QStringLiteral("comp1"), c1.visivel ? c1.texto : QString()},
                        {QStringLiteral("comp2"), c2.visivel ? c2.texto : QString()},
                        {QStringLiteral("detalhe"), item.detalhamento}};
    try {
        if (item.codigo == 0) {
            m_db.Execute(QStringLiteral("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento, "
                                        "Complemento2, Detalhamento) VALUES (:pessoa, :tipo, :dia, :comp1, :comp2, :detalhe)"),
                         valores);
            // Must directly follow the INSERT, as another insert on this connection would change
            // the code it returns.
            return int(m_db.LastInsertCode());
        }
        valores.insert(QStringLiteral("codigo"), item.codigo);
        // The person is part of the condition, so an item cannot be changed through someone else's
        // code. Zero rows touched means the item is no longer there for this person, and the save
        // counts as failed.
        if (m_db.Execute(QStringLiteral("UPDATE Historico SET CodTipoHistorico = :tipo, Data = :dia, Complemento = :comp1, "
                                        "Complemento2 = :comp2, Detalhamento = :detalhe WHERE Codigo = :codigo "
                                        "AND CodParticipante = :pessoa"),
                         valores)
            == 0) {
            m_messages.ShowMessage(QStringLiteral("Este registro foi alterado ou excluído por outro usuário!"));
            return 0;
        }
        return item.codigo;
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return 0;
    }
}

// The right is tested before the question, so a user without it is never asked to confirm. The
// number of deleted rows is not looked at: a code that is already gone also returns true.
bool HistoricoParticipante::Exclui(int codigo)
{
    if (!m_sessao.Permissoes().PodeAcessarProcesso(kExcluir)
        || !pergunta(QStringLiteral("Confirma a exclusão do item de histórico selecionado?")))
        return false;
    try {
        m_db.Execute(QStringLiteral("DELETE FROM Historico WHERE Codigo = :codigo"), {{QStringLiteral("codigo"), codigo}});
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return false;
    }
    return true;
}

bool HistoricoParticipante::Copia(const Item &item, int destino)
{
    if (destino <= 0) {
        m_messages.ShowMessage(QStringLiteral("Você precisa escolher uma pessoa!"));
        return false;
    }
    // Writing into another person's history needs the same right as writing into this one's.
    if (!m_sessao.Permissoes().PodeAcessarProcesso(kIncluir))
        return false;
    try {
        m_participantes.IncluiItemNoHistorico(destino, item.tipo, item.data, item.detalhamento, item.complemento2,
                                              item.complemento);
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return false;
    }
    m_messages.ShowMessage(QStringLiteral("Histórico copiado com sucesso!"));
    return true;
}

// Position 2 is the second complement and any other value the first. This is not the numbering of
// foco, where 2 is the first complement and 3 the second.
QStringList HistoricoParticipante::ComplementosGuardados(int posicao)
{
    const QString coluna = posicao == 2 ? QStringLiteral("Complemento2") : QStringLiteral("Complemento");
    // The column name is joined into the SQL, which works because it can only be one of the two
    // literals above. The comparison with '' also drops null values.
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT DISTINCT ") + coluna + QStringLiteral(" FROM Historico WHERE ")
                                       + coluna + QStringLiteral(" <> '' ORDER BY ") + coluna);
    QStringList textos;
    for (int r = 0; r < rs.RecordCount(); ++r)
        textos << rs.value(r, 0).toString();
    return textos;
}

// An entry without function, for example, reads CodTipoHistInicioSemFuncao, and an exit with
// function reads CodTipoHistFimComFuncao. A null or invalid result turns into 0, which callers
// take as no proposal.
int HistoricoParticipante::TipoAutomatico(const QString &tipoEquipe, bool entrada, bool comFuncao)
{
    // The column comes from code: one of the four of the team type's row.
    const QString coluna = QStringLiteral("CodTipoHist") + (entrada ? QStringLiteral("Inicio") : QStringLiteral("Fim"))
                           + (comFuncao ? QStringLiteral("ComFuncao") : QStringLiteral("SemFuncao"));
    return m_db.Scalar(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM TiposEquipe WHERE Codigo = :tipo"),
                       {{QStringLiteral("tipo"), tipoEquipe}})
        .toInt();
}
