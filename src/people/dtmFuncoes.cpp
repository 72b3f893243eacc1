/*
 * Serves the catalogue in Funcoes and the items people hold in ParticipanteXFuncoes. One dataset
 * stays open for the editing page, wrapped in a record that validates through ValidaFuncao, while
 * the lists and checks run their own queries on the session's connection. New items arrive either
 * through that record, where a failed check throws SilentAbort, or through IncluiFuncao, which
 * returns a Falha and refreshes the dataset. Two tables of counting queries name what forbids
 * deleting an item or taking it from a person.
 */
#include "people/dtmFuncoes.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetDataset.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/nodes/TFuncao.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"
#include "mainwindow/recordstate/JetDatasetRecord.h"
#include "mainwindow/recordstate/SilentAbort.h"

#include <QStringList>

using namespace NodeKind;

namespace {

// itensDe reads these columns by position. The ORDER BY is kept apart so that a WHERE can go
// between the two pieces.
const QString kCampos = QStringLiteral("SELECT Codigo, Nome, TipoFuncao FROM Funcoes");
const QString kPorNome = QStringLiteral(" ORDER BY Nome");

// A list of kinds as a condition; the codes are numbers of ours.
QString condicaoDosTipos(const QSet<int> &tipos)
{
    QStringList codigos;
    for (int t : tipos)
        codigos << QString::number(t);
    // A QSet has no fixed order, so sorting gives the same set the same text. The sort is on
    // strings, so 2 and 10 become IN (10,2), which selects the same rows.
    codigos.sort();
    // IN () is not valid SQL, so an empty set becomes a condition that no row meets. Callers can
    // put WHERE before it and AND after it in either case.
    return codigos.isEmpty() ? QStringLiteral("1 = 0")
                             : QStringLiteral("TipoFuncao IN (") + codigos.join(QLatin1Char(',')) + QLatin1Char(')');
}

QVector<TdmFuncoes::Item> itensDe(const JetRecordset &rows)
{
    QVector<TdmFuncoes::Item> itens;
    for (const QVector<QVariant> &r : rows.rows())
        itens.append({r.at(0).toInt(), r.at(1).toString(), r.at(2).toInt()});
    return itens;
}

// A counting query and the message shown when it finds rows. The literals hold accented text,
// hence fromUtf8 where they are used.
struct Recusa
{
    const char *sql;
    const char *mensagem;
};

} // namespace

TdmFuncoes::TdmFuncoes(TSessao &sessao, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_cdsFuncoes(std::make_unique<JetDataset>(sessao.Conexao()))
{
    m_cdsFuncoes->setRecordNoun(QStringLiteral("Função"), true);
    m_cdsFuncoes->Open(kCampos + kPorNome, {}, QStringLiteral("Funcoes"));
    // The record is built on the dataset, so the dataset must exist first. Being declared after it
    // in the class, m_registro is also destroyed before it.
    m_registro = std::make_unique<JetDatasetRecord>(*m_cdsFuncoes, QStringLiteral("Codigo"), QStringLiteral("Nome"),
                                                    [](int codigo, const QString &nome) {
                                                        return std::make_unique<TFuncao>(ntFuncao, nome, codigo);
                                                    });
    m_registro->SetValidacao([this] { ValidaFuncao(); });
}

// Defined here because the header only forward-declares JetDataset and JetDatasetRecord, and
// unique_ptr needs the complete types to delete them.
TdmFuncoes::~TdmFuncoes() = default;

// The checks run in order and the first to fail leaves by exception, so a normal return means that
// all of them passed.
void TdmFuncoes::ValidaFuncao()
{
    MessageService &mensagens = m_sessao.Mensagens();
    // Shows the message, points to the field if a callback was set, then throws. Code after a call
    // to recusa does not run.
    const auto recusa = [&](const QString &mensagem, const char *campo) {
        mensagens.ShowMessage(mensagem);
        if (m_mostraCampo)
            m_mostraCampo(QString::fromLatin1(campo));
        throw SilentAbort();
    };
    const QString nome = m_cdsFuncoes->FieldValue(QStringLiteral("Nome")).toString().trimmed();
    if (nome.isEmpty())
        recusa(QStringLiteral("O campo \"Nome da qualificação\" não pode estar vazio!"), "Nome");
    const bool inserindo = m_cdsFuncoes->state() == JetDataset::State::Insert;
    // The state and the current code let a changed row be told from a new one. The lambda does the
    // field step that recusa does for the other checks, leaving only the throw to this branch.
    if (m_sessao.NomeJaExiste(inserindo ? TSessao::DsState::Insert : TSessao::DsState::Edit, QStringLiteral("Funcoes"),
                              QStringLiteral("Nome"), QStringLiteral("Codigo"), nome,
                              m_cdsFuncoes->FieldValue(QStringLiteral("Codigo")), QStringLiteral("Nome da Qualificação"),
                              [this] {
                                  if (m_mostraCampo)
                                      m_mostraCampo(QStringLiteral("Nome"));
                              }))
        throw SilentAbort();
    // An empty kind reads as 0 and goes through the same lookup as any other; a negative position
    // refuses it.
    const int tipo = m_cdsFuncoes->FieldValue(QStringLiteral("TipoFuncao")).toInt();
    if (TiposDeQualificacao::PosicaoDoTipo(TiposDeQualificacao::Lista::Inclusao, tipo) < 0)
        recusa(QStringLiteral("Você não preencheu o tipo de qualificação!"), "TipoFuncao");
}

int TdmFuncoes::RetornaTipoFuncao(int codigo) const
{
    return m_sessao.Conexao()
        .Scalar(QStringLiteral("SELECT TipoFuncao FROM Funcoes WHERE Codigo = :codigo"), {{"codigo", codigo}})
        .toInt();
}

QVector<TdmFuncoes::Item> TdmFuncoes::Itens(bool soDosTipos, const QSet<int> &tipos) const
{
    // Without soDosTipos the set is ignored. With it, an empty set gives an empty list, not the
    // whole catalogue.
    const QString onde = soDosTipos ? QStringLiteral(" WHERE ") + condicaoDosTipos(tipos) : QString();
    return itensDe(m_sessao.Conexao().Query(kCampos + onde + kPorNome));
}

QVector<TdmFuncoes::Item> TdmFuncoes::ItensNaoPossuidos(int codParticipante, const QSet<int> &tipos) const
{
    // The kinds are joined into the text as numbers, while the person is bound. For kinds 2 and 3
    // the condition reads TipoFuncao IN (2,3) AND Codigo NOT IN (the person's items).
    return itensDe(m_sessao.Conexao().Query(
        kCampos + QStringLiteral(" WHERE ") + condicaoDosTipos(tipos)
            + QStringLiteral(" AND Codigo NOT IN (SELECT CodFuncao FROM ParticipanteXFuncoes WHERE CodParticipante = :p)")
            + kPorNome,
        {{QStringLiteral("p"), codParticipante}}));
}

bool TdmFuncoes::PossuiItem(int codParticipante, int codFuncao) const
{
    return m_sessao.Conexao()
               .Scalar(QStringLiteral("SELECT Count(*) FROM ParticipanteXFuncoes WHERE CodParticipante = :p AND "
                                      "CodFuncao = :f"),
                       {{QStringLiteral("p"), codParticipante}, {QStringLiteral("f"), codFuncao}})
               .toInt()
           > 0;
}

bool TdmFuncoes::TemTipos(const QSet<int> &tipos) const
{
    // An empty set would make the lists come back empty with no explanation, so the user is told
    // here.
    if (!tipos.isEmpty())
        return true;
    m_sessao.Mensagens().ShowMessage(QStringLiteral("Pelo menos 1 item deverá estar marcado!"));
    return false;
}

bool TdmFuncoes::AssociaItem(int codParticipante, int codFuncao)
{
    // Tested here because IncluiItensDoParticipante passes over a held item without a message. The
    // comparison with 1 below turns both 0 (nothing added) and -1 (error) into false.
    if (PossuiItem(codParticipante, codFuncao)) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Qualificação já associada para esta pessoa!"));
        return false;
    }
    return IncluiItensDoParticipante(codParticipante, {codFuncao}) == 1;
}

int TdmFuncoes::IncluiItensDoParticipante(int codParticipante, const QList<int> &codigos)
{
    JetConnection &db = m_sessao.Conexao();
    int incluidos = 0;
    try {
        JetTransaction::Run(db, [&] {
            for (int codigo : codigos) {
                // Testing inside the loop also covers codes repeated in the list. With {4, 7, 4}
                // and 7 already held, the first 4 is inserted, 7 is skipped, the second 4 is now
                // found, and the result is 1.
                if (PossuiItem(codParticipante, codigo))
                    continue;
                db.Execute(QStringLiteral("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, :f)"),
                           {{QStringLiteral("p"), codParticipante}, {QStringLiteral("f"), codigo}});
                ++incluidos;
            }
        });
    } catch (const DbError &e) {
        m_sessao.Mensagens().ShowMessage(e.message());
        return -1;
    }
    return incluidos;
}

bool TdmFuncoes::NomeExiste(const QString &nome, int exceto) const
{
    // The name is trimmed as in the saves, so surrounding blanks do not hide a duplicate.
    return m_sessao.Conexao()
               .Scalar(QStringLiteral("SELECT Count(*) FROM Funcoes WHERE Nome = :nome AND Codigo <> :codigo"),
                       {{QStringLiteral("nome"), nome.trimmed()}, {QStringLiteral("codigo"), exceto}})
               .toInt()
           > 0;
}

// Read codigo only when the result is Falha::Nenhuma. The three refusals return before it is set,
// and an error after the INSERT may leave it with the code of a row that was undone.
TdmFuncoes::Falha TdmFuncoes::IncluiFuncao(const QString &nome, int tipo, int &codigo)
{
    MessageService &mensagens = m_sessao.Mensagens();
    const QString nomeLimpo = nome.trimmed();
    if (nomeLimpo.isEmpty()) {
        mensagens.ShowMessage(QStringLiteral("O nome da qualificação não pode estar vazio!"));
        return Falha::NomeVazio;
    }
    if (TiposDeQualificacao::PosicaoDoTipo(TiposDeQualificacao::Lista::Inclusao, tipo) < 0) {
        mensagens.ShowMessage(QStringLiteral("O tipo da qualificação não pode estar vazio!"));
        return Falha::TipoVazio;
    }
    if (NomeExiste(nomeLimpo, kCodigoNenhum)) {
        mensagens.ShowMessage(QStringLiteral("Este nome de qualificação já existe!"));
        return Falha::NomeExiste;
    }
    JetConnection &db = m_sessao.Conexao();
    try {
        JetTransaction::Run(db, [&] {
            db.Execute(QStringLiteral("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES (:nome, :tipo)"),
                       {{QStringLiteral("nome"), nomeLimpo}, {QStringLiteral("tipo"), tipo}});
            // The code of this insert, not the largest one: another station may insert meanwhile.
            codigo = int(db.LastInsertCode());
        });
    } catch (const DbError &e) {
        mensagens.ShowMessage(e.message());
        return Falha::Banco;
    }
    // The INSERT went past m_cdsFuncoes, so the dataset must be read again to hold the new item.
    m_cdsFuncoes->Refresh();
    return Falha::Nenhuma;
}

QVector<EntityRules::Dependente> TdmFuncoes::RecusasDeExclusao()
{
    // Each query takes the item's code as :codigo. Another table that comes to refer to Funcoes
    // needs its own entry here, placed where its message should rank.
    static const Recusa recusas[] = {
        {"SELECT Count(*) AS NumRec FROM ParticipanteXFuncoes WHERE CodFuncao = :codigo",
         "Você não pode excluir esta função porque ela possui participante(s) relacionado(s)!"},
        {"SELECT Count(*) AS NumRec FROM FuncoesXTiposRecurso WHERE CodFuncao = :codigo",
         "Você não pode excluir esta função porque ela possui tipo(s) de recurso material relacionado(s)!"},
        {"SELECT Count(*) AS NumRec FROM ParticipantesXFuncoesNaMusica WHERE CodFuncao = :codigo",
         "Você não pode excluir esta função porque ela pertence à registro(s) de alocação de participante(s) em "
         "música(s) executada(s) em evento(s)!"},
        {"SELECT Count(*) AS NumRec FROM EquipesXParticipantes WHERE CodFuncao = :codigo",
         "Você não pode excluir esta função existe(m) participante(s) com esta função em uma ou mais equipes!"},
    };
    QVector<EntityRules::Dependente> dependentes;
    for (const Recusa &r : recusas)
        dependentes.append({QString::fromUtf8(r.sql), QString::fromUtf8(r.mensagem)});
    return dependentes;
}

// Looks for rows that pair this person with this item, and deletes nothing itself.
bool TdmFuncoes::RecusaRemocao(int codParticipante, int codFuncao) const
{
    static const Recusa recusas[] = {
        {"SELECT Count(*) FROM EquipesXParticipantes WHERE CodParticipante = :p AND CodFuncao = :f",
         "Você não pode excluir esta função porque existe(m) registro(s) de alocação deste participantes/função em "
         "uma ou mais equipes!"},
        {"SELECT Count(*) FROM ParticipantesXFuncoesNaMusica WHERE CodParticipante = :p AND CodFuncao = :f",
         "Você não pode excluir este participante/função porque existe(m) registro(s) de alocação de "
         "participantes/funções em música(s) de evento(s) relacionados a ele!"},
        {"SELECT Count(*) FROM ParticipantesXFuncoesNoEvento WHERE CodParticipante = :p AND CodFuncao = :f",
         "Você não pode excluir este participante/função porque existe(m) registro(s) de alocação de "
         "participantes/funções em evento(s) relacionados a ele!"},
    };
    // Stops at the first query that finds rows, so an item used both in a team and in a song
    // brings up only the team message.
    for (const Recusa &r : recusas) {
        if (m_sessao.Conexao()
                .Scalar(QString::fromUtf8(r.sql), {{QStringLiteral("p"), codParticipante}, {QStringLiteral("f"), codFuncao}})
                .toInt()
            > 0) {
            m_sessao.Mensagens().ShowMessage(QString::fromUtf8(r.mensagem));
            return true;
        }
    }
    return false;
}
