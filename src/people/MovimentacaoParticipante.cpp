/*
 * Reads, checks and writes the rows of a person's membership movements, and holds the questions
 * and reminders that go with a change of bond. Salva calls Checa first and writes only if it
 * passes, returning the row's code or 0. The bond helpers are separate steps for the caller: they
 * propose, ask or remind, but change no record themselves. No movement is kept between calls, so
 * lists have to be read again after a save or delete. A DbError from a write is shown here, while
 * one from a reading method goes on to the caller.
 */
#include "people/MovimentacaoParticipante.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "people/dtmParticipantes.h"

#include <QStringList>

const QString MovimentacaoParticipante::kIncluir = QStringLiteral("Pessoas - Incluir movimentação");
const QString MovimentacaoParticipante::kAlterar = QStringLiteral("Pessoas - Alterar movimentação");
const QString MovimentacaoParticipante::kExcluir = QStringLiteral("Pessoas - Excluir movimentação");

namespace {

// The free-text columns whose lists offer what is already stored.
const QStringList kColunasLivres = {QStringLiteral("Igreja"),          QStringLiteral("Pastor"),
                                    QStringLiteral("ConvencaoSinodo"), QStringLiteral("AssocPresbit"),
                                    QStringLiteral("Microregiao"),     QStringLiteral("CidadeIgreja")};

} // namespace

// Only references are kept, so the session and the people data module must outlive this object.
MovimentacaoParticipante::MovimentacaoParticipante(TSessao &sessao, TdmParticipantes &participantes)
    : m_sessao(sessao), m_participantes(participantes), m_db(sessao.Conexao()), m_messages(sessao.Mensagens())
{
}

// A reason marked "B" serves both directions: asking for "A" returns the reasons of "A" and "B",
// but not those of "D". Only reasons may carry "B"; Checa refuses it as the direction of a
// movement.
QVector<MovimentacaoParticipante::TipoMovimento> MovimentacaoParticipante::Tipos(const QString &sentido)
{
    const JetRecordset rs =
        sentido.isEmpty()
            ? m_db.Query(QStringLiteral("SELECT Codigo, Nome, Sentido FROM TiposMovimento ORDER BY Nome"))
            : m_db.Query(QStringLiteral("SELECT Codigo, Nome, Sentido FROM TiposMovimento WHERE Sentido = :s "
                                        "OR Sentido = 'B' ORDER BY Nome"),
                         {{QStringLiteral("s"), sentido}});
    QVector<TipoMovimento> tipos;
    for (int r = 0; r < rs.RecordCount(); ++r)
        tipos.append({rs.value(r, 0).toInt(), rs.value(r, 1).toString(), rs.value(r, 2).toString()});
    return tipos;
}

QVector<MovimentacaoParticipante::Movimento> MovimentacaoParticipante::Movimentos(int pessoa)
{
    // Column order follows the field order of Movimento, since each row is built by position from
    // indexes 0 to 13. The LEFT JOIN keeps movements whose reason was removed, with an empty
    // nomeTipo, and the code settles the order within a day.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT M.Codigo, M.CodTipoMov, M.Sentido, M.Data, M.Externo, M.Igreja, M.CidadeIgreja, "
                       "M.UFIgreja, M.Pastor, M.ConvencaoSinodo, M.AssocPresbit, M.Microregiao, M.NumAta, T.Nome "
                       "FROM Movimentacoes M LEFT JOIN TiposMovimento T ON T.Codigo = M.CodTipoMov "
                       "WHERE M.CodParticipante = :pessoa ORDER BY M.Data, M.Codigo"),
        {{QStringLiteral("pessoa"), pessoa}});
    QVector<Movimento> lista;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const auto t = [&](int c) { return rs.value(r, c).toString(); };
        // A null NumAta reads as 0, the same value that Salva turns back into null.
        lista.append({rs.value(r, 0).toInt(), rs.value(r, 1).toInt(), t(2), StoredDate::dateOf(rs.value(r, 3)), t(4), t(5),
                      t(6), t(7), t(8), t(9), t(10), t(11), rs.value(r, 12).toInt(), t(13)});
    }
    return lista;
}

QStringList MovimentacaoParticipante::ValoresGuardados(const QString &coluna)
{
    // The column name goes into the SQL as text and cannot be a parameter, so only names from the
    // fixed list get through. Others, such as UFIgreja, return an empty list without a query; a
    // new free-text column has to be added to the list first.
    if (!kColunasLivres.contains(coluna))
        return {};
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT DISTINCT ") + coluna + QStringLiteral(" FROM Movimentacoes WHERE ")
                                       + coluna + QStringLiteral(" <> '' ORDER BY ") + coluna);
    QStringList valores;
    for (int r = 0; r < rs.RecordCount(); ++r)
        valores << rs.value(r, 0).toString();
    return valores;
}

// Only an explicit Yes counts as agreement; any other result of the dialog is a refusal.
bool MovimentacaoParticipante::pergunta(const QString &texto)
{
    return m_messages.MessageDlg(texto, MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
           == MessageService::mrYes;
}

// Stops at the first refusal and sets foco only then, so the caller should start it at Nenhum.
// Date limits are tested before the reason and the direction, but a missing date is reported last,
// because the limit tests skip an invalid one.
bool MovimentacaoParticipante::Checa(int pessoa, const Movimento &m, Foco *foco)
{
    // Sets the box and returns false in one step, so each refusal below is a single return.
    const auto para = [foco](Foco f) {
        if (foco)
            *foco = f;
        return false;
    };
    // Whole days on both sides.
    const QDate nascimento = m_participantes.DataNascPartic(pessoa);
    const QDate falecimento = m_participantes.DataFalecPartic(pessoa);
    // The day of birth itself is refused, without a chance to go on.
    if (m.data.isValid() && nascimento.isValid() && m.data <= nascimento) {
        m_messages.ShowMessage(QStringLiteral("A data do movimento não pode ser menor ou igual a data de nascimento!"));
        return para(Foco::Data);
    }
    // Unlike in the history items, a date after death is only questioned and can be saved on a
    // Yes. The day of death passes without a question.
    if (m.data.isValid() && falecimento.isValid() && m.data > falecimento
        && !pergunta(QStringLiteral("A data do movimento está maior que a data de falecimento! Deseja salvar assim mesmo?")))
        return para(Foco::Data);
    // Independent of the question above: a movement of 1890 for someone who died in 1880 raises
    // both, and a single No refuses the save.
    if (m.data.isValid() && m.data.year() < 1900
        && !pergunta(QStringLiteral("A data do movimento é anterior a 1900 (") + m.data.toString(QStringLiteral("dd/MM/yyyy"))
                     + QStringLiteral("). Deseja salvar mesmo assim?")))
        return para(Foco::Data);
    if (m.tipo <= 0) {
        m_messages.ShowMessage(QStringLiteral("O campo \"Motivo\" não pode estar vazio!"));
        return para(Foco::Motivo);
    }
    // The direction has to be exactly "A" or "D", as the lists and the proposed bond test for
    // these letters.
    if (m.sentido != QLatin1String("A") && m.sentido != QLatin1String("D")) {
        m_messages.ShowMessage(QStringLiteral("Você se esqueceu de preencher o campo \"Tipo\"!"));
        return para(Foco::Sentido);
    }
    if (!m.data.isValid()) {
        m_messages.ShowMessage(QStringLiteral("Você se esqueceu de preencher o campo \"Data\"!"));
        return para(Foco::Data);
    }
    return true;
}

// A code of 0 inserts and any other code updates. On a database error or a vanished row the result
// is 0 and foco stays as the caller left it, since no box is to blame.
int MovimentacaoParticipante::Salva(int pessoa, const Movimento &m, Foco *foco)
{
    if (!Checa(pessoa, m, foco))
        return 0;
    // Anything but "S" in externo is stored as "N", so the column gets only these two values from
    // here. Minutes number 0 is stored as null, while 15 is stored as 15.
    QVariantMap v{{QStringLiteral("pessoa"), pessoa},
                  {QStringLiteral("tipo"), m.tipo},
                  {QStringLiteral("sentido"), m.sentido},
                  {QStringLiteral("dia"), StoredDate::wallClock(m.data)},
                  {QStringLiteral("externo"), m.externo == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N")},
                  {QStringLiteral("igreja"), m.igreja},
                  {QStringLiteral("cidade"), m.cidadeIgreja},
                  {QStringLiteral("uf"), m.ufIgreja},
                  {QStringLiteral("pastor"), m.pastor},
                  {QStringLiteral("convencao"), m.convencaoSinodo},
                  {QStringLiteral("assoc"), m.assocPresbit},
                  {QStringLiteral("micro"), m.microregiao},
                  {QStringLiteral("ata"), m.numAta == 0 ? QVariant() : QVariant(m.numAta)}};
    try {
        if (m.codigo == 0) {
            m_db.Execute(QStringLiteral("INSERT INTO Movimentacoes (CodParticipante, CodTipoMov, Sentido, Data, Externo, "
                                        "Igreja, CidadeIgreja, UFIgreja, Pastor, ConvencaoSinodo, AssocPresbit, Microregiao, "
                                        "NumAta) VALUES (:pessoa, :tipo, :sentido, :dia, :externo, :igreja, :cidade, :uf, "
                                        ":pastor, :convencao, :assoc, :micro, :ata)"),
                         v);
            // Read right after the INSERT, before anything else on this connection can change the
            // last code.
            return int(m_db.LastInsertCode());
        }
        // Added only now because the INSERT has no :codigo parameter.
        v.insert(QStringLiteral("codigo"), m.codigo);
        // Matching on the person as well as the code keeps a movement from being changed under
        // another person. No row touched is reported as a record changed or deleted by someone
        // else.
        if (m_db.Execute(QStringLiteral("UPDATE Movimentacoes SET CodTipoMov = :tipo, Sentido = :sentido, Data = :dia, "
                                        "Externo = :externo, Igreja = :igreja, CidadeIgreja = :cidade, UFIgreja = :uf, "
                                        "Pastor = :pastor, ConvencaoSinodo = :convencao, AssocPresbit = :assoc, "
                                        "Microregiao = :micro, NumAta = :ata WHERE Codigo = :codigo "
                                        "AND CodParticipante = :pessoa"),
                         v)
            == 0) {
            m_messages.ShowMessage(QStringLiteral("Este registro foi alterado ou excluído por outro usuário!"));
            return 0;
        }
        return m.codigo;
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return 0;
    }
}

// Asks for the right first and the confirmation second. A movement already deleted elsewhere still
// returns true, because the row count is not examined.
bool MovimentacaoParticipante::Exclui(int codigo)
{
    if (!m_sessao.Permissoes().PodeAcessarProcesso(kExcluir)
        || !pergunta(QStringLiteral("Confirma a exclusão da movimentação selecionada?")))
        return false;
    try {
        m_db.Execute(QStringLiteral("DELETE FROM Movimentacoes WHERE Codigo = :codigo"), {{QStringLiteral("codigo"), codigo}});
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return false;
    }
    return true;
}

// Every direction other than "A" proposes "D", an empty one included, so the direction should have
// passed Checa before.
QString MovimentacaoParticipante::VinculoProposto(const QString &sentido)
{
    return sentido == QLatin1String("A") ? QStringLiteral("M") : QStringLiteral("D");
}

// Returns only the answer; choosing and storing the new bond is left to the caller.
bool MovimentacaoParticipante::PerguntaMudaVinculo(const QString &nome, const QString &vinculo)
{
    return pergunta(QStringLiteral("Deseja mudar o vínculo de \"") + nome + QStringLiteral("\" de \"") + vinculo
                    + QStringLiteral("\" para outro tipo de vínculo?"));
}

// Expects the code of the bond, not its name. Only "D" and "E" show the reminder, other codes do
// nothing, and no team is changed here.
void MovimentacaoParticipante::LembraEquipes(const QString &codigoVinculo)
{
    if (codigoVinculo == QLatin1String("D") || codigoVinculo == QLatin1String("E"))
        m_messages.ShowMessage(QStringLiteral(
            "Lembre-se que, ao desligar ou excluir alguém, você deverá verificar as equipes das quais o membro ou "
            "congregado participa, removendo-o delas e, de preferência, incluir sua saída destas equipes em seu histórico"));
}
