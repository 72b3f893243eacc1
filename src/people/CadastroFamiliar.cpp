/*
 * Decides which kinship links to store between two people and asks the user about the links that
 * follow from them. Confirma turns the chosen position in the Escolhas table into a type and an
 * origin/destination pair, refuses invalid or repeated links, collects the accepted extra offers
 * and then writes everything together. The position is the shared key: captions, types,
 * directions, the spouse offers and the spouse constant all depend on the order of that table.
 * Deletion and the separate parent offer ask their own questions and write directly.
 */
#include "people/CadastroFamiliar.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/services/MessageService.h"
#include "people/dtmFamilias.h"

namespace {

// An offer through a spouse: of the person's spouse to the relative, or of
// the relative's spouse to the person.
struct OfertaConjuge
{
    // Position in Escolhas() of the choice that triggers this offer.
    int indice;
    bool conjugeDaPessoa;
    const char *papel;
    int tipo;
};

// In each row the spouse becomes the origin of the new link, and the type equals that of the
// choice at the same position. Inserting or moving an entry in Escolhas() means renumbering these
// rows.
const OfertaConjuge kOfertas[] = {
    {0, true, " como filho(a) de ", 1},      {1, false, " como filho(a) de ", 1},
    {4, true, " como neto(a) de ", 2},       {5, false, " como neto(a) de ", 2},
    {7, true, " como genro/nora de ", 4},    {8, false, " como genro/nora de ", 4},
    {14, true, " como bisneto(a) de ", 9},   {15, false, " como bisneto(a) de ", 9},
    {16, true, " como tataraneto(a) de ", 10}, {17, false, " como tataraneto(a) de ", 10},
};

// The name that stands for "no spouse" when casado() tests the result of RetornaNomeConjuge.
const QString kInexistente = QStringLiteral("Inexistente");

} // namespace

CadastroFamiliar::CadastroFamiliar(TdmFamilias &familias, JetConnection &db, MessageService &messages)
    : m_familias(familias), m_db(db), m_messages(messages)
{
}

const QVector<CadastroFamiliar::Escolha> &CadastroFamiliar::Escolhas()
{
    // Opposite choices share a type and differ only in direction, as positions 0 and 1 do with
    // type 1. Position 13 must remain the husband/wife entry, because kIndiceConjuge points to it.
    static const QVector<Escolha> escolhas{
        {"É pai de", "É mãe de", 1, 'O'},           {"É filho de", "É filha de", 1, 'D'},
        {"É padrasto de", "É madrasta de", 11, 'O'}, {"É enteado de", "É enteada de", 11, 'D'},
        {"É avô de", "É avó de", 2, 'O'},           {"É neto de", "É neta de", 2, 'D'},
        {"É irmão de", "É irmã de", 3, 'O'},        {"É sogro de", "É sogra de", 4, 'O'},
        {"É genro de", "É nora de", 4, 'D'},        {"É cunhado de", "É cunhada de", 5, 'O'},
        {"É primo de", "É prima de", 6, 'O'},       {"É tio de", "É tia de", 7, 'O'},
        {"É sobrinho de", "É sobrinha de", 7, 'D'}, {"É marido de", "É esposa de", 8, 'O'},
        {"É bisavô de", "É bisavó de", 9, 'O'},     {"É bisneto de", "É bisneta de", 9, 'D'},
        {"É tataraavô de", "É tataraavó de", 10, 'O'}, {"É tataraneto de", "É tataraneta de", 10, 'D'},
    };
    return escolhas;
}

// Keeps the order of Escolhas(), so a caption's place in the list is the index the other methods
// expect.
QStringList CadastroFamiliar::Legendas(const QString &sexo)
{
    const bool masculino = sexo == QLatin1String("M");
    if (!masculino && sexo != QLatin1String("F"))
        return {};
    QStringList legendas;
    for (const Escolha &e : Escolhas())
        legendas << QString::fromUtf8(masculino ? e.masculino : e.feminino);
    return legendas;
}

// No entry of the table uses type 0, so Confirma can read it as "nothing chosen"; an index of -1
// ends there.
int CadastroFamiliar::RetornaCodParentesco(int indice)
{
    return indice >= 0 && indice < Escolhas().size() ? Escolhas().at(indice).tipo : 0;
}

QString CadastroFamiliar::RetornaDirecaoParentesco(int indice)
{
    return indice >= 0 && indice < Escolhas().size() ? QString(QLatin1Char(Escolhas().at(indice).direcao)) : QString();
}

QString CadastroFamiliar::nomeDe(int codigo)
{
    return m_db.Scalar(QStringLiteral("SELECT Nome FROM Participantes WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
        .toString();
}

// Tells the user itself when it returns true, so the caller only has to stop.
bool CadastroFamiliar::casado(int codigo, const QString &nome)
{
    const QString conjuge = m_familias.RetornaNomeConjuge(codigo);
    if (conjuge == kInexistente)
        return false;
    m_messages.ShowMessage(QLatin1Char('"') + nome + QStringLiteral("\" já é casado(a) com \"") + conjuge
                           + QStringLiteral("\"!"));
    return true;
}

// False means either that the link already exists, in which case nothing is asked, or that the
// user declined.
bool CadastroFamiliar::oferece(const QString &primeiro, const QString &papel, const QString &segundo,
                               const Vinculo &vinculo)
{
    if (m_familias.ExisteRelacao(vinculo.origem, vinculo.destino, vinculo.tipo))
        return false;
    return pergunta(QStringLiteral("Gostaria de relacionar também ") + primeiro + papel + segundo + QLatin1Char('?'));
}

bool CadastroFamiliar::pergunta(const QString &texto)
{
    return m_messages.MessageDlg(texto, MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
           == MessageService::mrYes;
}

// Only asks and collects; nothing is written here, so the caller can still abandon the whole set.
QVector<CadastroFamiliar::Vinculo> CadastroFamiliar::ofertas(const Pessoa &pessoa, int parente,
                                                            const QString &nomeParente, int indice)
{
    QVector<Vinculo> aceitas;
    for (const OfertaConjuge &o : kOfertas) {
        if (o.indice != indice)
            continue;
        // For example, with person 10 as father of relative 20 (index 0) and 10 married to 30, de
        // is 10, outro is 20 and the offer is {30, 20, 1}. With index 1, person 10 is the child of
        // 20; if 20 is married to 30, the offer is {30, 10, 1}.
        const int de = o.conjugeDaPessoa ? pessoa.codigo : parente;
        const int outro = o.conjugeDaPessoa ? parente : pessoa.codigo;
        const int conjuge = m_familias.RetornaCodConjuge(de);
        // A spouse that is the other one of the link offers nothing.
        if (conjuge == TdmFamilias::kSemConjuge || conjuge == outro)
            continue;
        const Vinculo v{conjuge, outro, o.tipo};
        const QString nomeOutro = o.conjugeDaPessoa ? nomeParente : pessoa.legenda;
        if (oferece(nomeOutro, QString::fromUtf8(o.papel), m_familias.RetornaNomeConjuge(de), v))
            aceitas.append(v);
    }
    // The new child as a sibling of each child the person already has.
    if (indice == 0)
        for (const TdmFamilias::Pessoa &filho : m_familias.Filhos(pessoa.codigo)) {
            const Vinculo v{parente, filho.codigo, 3};
            // The relative is compared first, so nobody is offered as their own sibling and no
            // question is shown for that case.
            if (filho.codigo != parente && oferece(nomeParente, QStringLiteral(" como irmão(ã) de "), filho.nome, v))
                aceitas.append(v);
        }
    return aceitas;
}

// The checks run from the cheapest to those that query the database, and the first refusal ends
// the call with its own message. All offers are asked before the transaction begins, so none is
// held open while a dialog waits for an answer.
CadastroFamiliar::Resultado CadastroFamiliar::Confirma(const Pessoa &pessoa, int parente, const QString &nomeParente,
                                                       int indice)
{
    if (parente <= 0) {
        m_messages.ShowMessage(QStringLiteral("Você precisa escolher o parente!"));
        return Resultado::SemParente;
    }
    if (parente == pessoa.codigo) {
        m_messages.ShowMessage(QStringLiteral("Uma pessoa não pode ser cadastrada como parente de si mesma. "
                                              "Você escolheu o parente precisa escolher o parente!"));
        return Resultado::MesmaPessoa;
    }
    const int tipo = RetornaCodParentesco(indice);
    if (tipo == 0) {
        m_messages.ShowMessage(QStringLiteral("Você precisa escolher o parentesco!"));
        return Resultado::SemParentesco;
    }
    // The second test, with its name lookup, runs only if the first person is unmarried, so at
    // most one message appears.
    if (indice == kIndiceConjuge && (casado(pessoa.codigo, pessoa.legenda) || casado(parente, nomeDe(parente))))
        return Resultado::JaCasado;
    // Both ways of stating a link give the same row: "É filho de" (index 1, direction D) with
    // person 10 and relative 20 gives {20, 10, 1}, exactly what 20 choosing "É pai de" for 10
    // would give.
    const bool pessoaOrigem = RetornaDirecaoParentesco(indice) == QLatin1String("O");
    const Vinculo vinculo{pessoaOrigem ? pessoa.codigo : parente, pessoaOrigem ? parente : pessoa.codigo, tipo};
    const QString jaExiste = QStringLiteral("Já existe esta relação de parentesco com as pessoas escolhidas!");
    if (m_familias.ExisteRelacao(vinculo.origem, vinculo.destino, tipo)) {
        m_messages.ShowMessage(jaExiste);
        return Resultado::JaExiste;
    }
    const QVector<Vinculo> aceitas = ofertas(pessoa, parente, nomeParente, indice);
    try {
        // Declared inside the try block, so it is already destroyed when the handler shows the
        // error message.
        JetTransaction transacao(m_db);
        // Another station may have stored the link while the questions were asked.
        if (m_familias.ExisteRelacao(vinculo.origem, vinculo.destino, tipo)) {
            transacao.Rollback();
            m_messages.ShowMessage(jaExiste);
            return Resultado::JaExiste;
        }
        for (const Vinculo &v : aceitas)
            m_familias.IncluiRelacao(v.origem, v.destino, v.tipo);
        m_familias.IncluiRelacao(vinculo.origem, vinculo.destino, vinculo.tipo);
        transacao.Commit();
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return Resultado::Falhou;
    }
    return Resultado::Incluido;
}

// False covers a refused question as well as a database error; only the error shows a message of
// its own.
bool CadastroFamiliar::ExcluiFamiliar(const Pessoa &pessoa, int parente, const QString &legendaParente, int tipo)
{
    if (!pergunta(QStringLiteral("Confirma a exclusão do relacionamento entre \"") + pessoa.legenda
                  + QStringLiteral("\" e \"") + legendaParente + QStringLiteral("\"?")))
        return false;
    // ExcluiRelacoes removes every matching row, so a count of 2 or more needs a second consent; 0
    // or 1 goes straight to the deletion.
    const int ocorrencias = m_familias.ContaRelacoes(pessoa.codigo, parente, tipo);
    if (ocorrencias > 1
        && !pergunta(QStringLiteral("Existem ") + QString::number(ocorrencias)
                     + QStringLiteral(" ocorrências deste relacionamento cadastradas no sistema. Caso continue a "
                                      "exclusão estará excluindo todas estas ocorrências e, caso deseje manter somente "
                                      "uma, deverá recriá-la posteriormente. Deseja continuar a exclusão assim mesmo?")))
        return false;
    try {
        m_familias.ExcluiRelacoes(pessoa.codigo, parente, tipo);
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return false;
    }
    return true;
}

// The caller supplies origin and destination already in the right order; the names and papel only
// build the question. A failed insert is shown to the user but not reported back, so the caller
// cannot tell it from a declined offer.
void CadastroFamiliar::IncluiParentescoSeNaoIncluido(int origem, int destino, const QString &papel,
                                                     const QString &nomePessoa, const QString &nomeParente, int tipo)
{
    if (m_familias.ExisteRelacao(origem, destino, tipo))
        return;
    if (!pergunta(QStringLiteral("Gostaria criar o relacionamento de parentesco \"") + nomeParente + QStringLiteral(" é ")
                  + papel + QStringLiteral(" de ") + nomePessoa + QStringLiteral("\"?")))
        return;
    try {
        m_familias.IncluiRelacao(origem, destino, tipo);
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
    }
}
