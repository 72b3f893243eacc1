/*
 * Turns the state of one person record into what the page shows and proposes. The functions are
 * static and keep no record of their own: the caller fills a Situacao, and the tab and box rules
 * start from a base set of names and add or take away by kind of person, bond, state and
 * permission. The postal code functions only answer what to do next, and ask for a count through a
 * callback. The status flag rule alone talks to the user, and it writes the answers into the
 * caller's hash.
 */
#include "people/RegrasPaginaParticipante.h"

#include "core/security/TPermissoes.h"
#include "core/services/MessageService.h"

#include <QStringList>

namespace {

QSet<QString> conjunto(std::initializer_list<const char *> nomes)
{
    QSet<QString> s;
    for (const char *n : nomes)
        s.insert(QString::fromLatin1(n));
    return s;
}

// Every legal bond but "Outros" has contributions.
bool comContribuicoes(const QString &codVinculo)
{
    // The code "H", which the people list also counts as a legal bond, is left out, so an
    // organisation under it gets no contributions tab. An empty code finds no match either.
    static const QStringList vinculos = {"A", "I", "X", "G", "W", "P", "K", "S", "Y", "Z", "R"};
    return vinculos.contains(codVinculo);
}

} // namespace

// Built on the first call and shared afterwards. DataNasc is absent because it can show for both
// kinds of person; CamposVisiveis adds it on its own.
const QSet<QString> &RegrasPaginaParticipante::CamposDePessoaFisica()
{
    static const QSet<QString> campos = conjunto(
        {"EstadoCivil", "Sexo", "LiderFamiliar", "Doador", "DoadorDeOrgaos", "Info1", "Info2", "ReligiaoAtual",
         "DataCasam", "DataFalec", "TipoSang", "Ident", "OrgaoEm", "CodNivelInstrucao", "FormaDeComunicacao",
         "ImovelProprio", "Congrega", "CodIgreja", "BatismoNoES", "AnoBatismoNoES", "Ativo", "TipoContribuinte", "EmTransito", "EmDisciplina", "ContFamiliar",
         "DataRecad"});
    return campos;
}

// Works by subtraction for a physical person and by addition for a legal one. A physical person
// with bond "C", congrega "L", communication "EP" and no baptism record loses DataRecad,
// EmTransito, CodIgreja, ContFamiliar and both baptism columns, but keeps EmDisciplina.
QSet<QString> RegrasPaginaParticipante::CamposVisiveis(const Situacao &s)
{
    QSet<QString> visiveis;
    if (s.fisica) {
        // This is a copy, so the removals below leave the shared static set untouched.
        visiveis = CamposDePessoaFisica();
        visiveis.remove(QStringLiteral("DataRecad"));
        // In transit only for a member; under discipline for a member or a congregant.
        if (s.codVinculo != QLatin1String("M"))
            visiveis.remove(QStringLiteral("EmTransito"));
        if (s.codVinculo != QLatin1String("M") && s.codVinculo != QLatin1String("C"))
            visiveis.remove(QStringLiteral("EmDisciplina"));
        // The church is chosen only for a congregation or another church.
        if (s.congrega != QLatin1String("I") && s.congrega != QLatin1String("J"))
            visiveis.remove(QStringLiteral("CodIgreja"));
        if (!ViaFamiliar(s.formaDeComunicacao))
            visiveis.remove(QStringLiteral("ContFamiliar"));
        if (!s.batismoNoES) {
            visiveis.remove(QStringLiteral("BatismoNoES"));
            visiveis.remove(QStringLiteral("AnoBatismoNoES"));
        }
    } else if (s.codVinculo != QLatin1String("R")) {
        // The foundation date and the re-registration date of an organisation that is no supplier.
        visiveis.insert(QStringLiteral("DataRecad"));
    }
    // Bond "R" on a legal person reaches neither insert, so the result is then an empty set.
    if (s.fisica || s.codVinculo != QLatin1String("R"))
        visiveis.insert(QStringLiteral("DataNasc"));
    return visiveis;
}

QSet<QString> RegrasPaginaParticipante::AbasVisiveis(const Situacao &s, TPermissoes &permissoes)
{
    QSet<QString> abas = conjunto({"tsDadosPessoais", "tsContato", "tsEndereco"});
    // Exactly one of the two identification tabs is in the result.
    abas.insert(QString::fromLatin1(s.fisica ? "tsIdentificacao" : "tsIdentPJ"));
    if (s.fisica) {
        abas.unite(conjunto({"tsOrigem", "tsSugestoes", "tsInfoEcles", "tsCaracFisicas", "tsDocumentacao",
                             "tsPreferencias", "tsLocalTrab"}));
        if (permissoes.PossuiPermissao(QStringLiteral("Pessoas - Visualizar necessidades de oração")))
            abas.insert(QStringLiteral("tsNecOracao"));
        if (permissoes.PossuiPermissao(QStringLiteral("Pessoas - Visualizar testemunho")))
            abas.insert(QStringLiteral("tsTestemunho"));
    }
    // These tabs drop out while the record is being inserted or changed.
    if (s.navegando) {
        abas.unite(conjunto({"tsNumeros", "tsHistoricoPartic"}));
        if (s.fisica)
            abas.insert(QStringLiteral("tsMovimentacao"));
    }
    // Pastoral notes are read while browsing and written while the person is
    // edited (they are saved with the person): each by its own right.
    const bool escreveNotas = permissoes.PossuiPermissao(QStringLiteral("Pessoas - Cadastrar anotações"));
    // The conditional binds looser than ||, so the reading right counts only in the browsing
    // branch. A user with just that right sees the notes tab while browsing and loses it when
    // editing starts.
    if (s.navegando ? escreveNotas || permissoes.PossuiPermissao(QStringLiteral("Pessoas - Consultar anotações"))
                    : escreveNotas)
        abas.insert(QStringLiteral("tsAnotacoes"));
    if (s.ajusteSom)
        abas.insert(QStringLiteral("tsAjusteSom"));
    // The permission is needed for both kinds; the bond matters only for a legal person.
    if (permissoes.PossuiPermissao(QStringLiteral("Pessoas - Consultar contribuições"))
        && (s.fisica || comContribuicoes(s.codVinculo)))
        abas.insert(QStringLiteral("tsContribuicoes"));
    return abas;
}

QString RegrasPaginaParticipante::RotuloDocumento(bool fisica)
{
    return fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ");
}

QString RegrasPaginaParticipante::RotuloContribuicoes(const QString &codVinculo)
{
    return codVinculo == QLatin1String("R") ? QStringLiteral("Fornecimentos") : QStringLiteral("Contribuições");
}

// Proposes the first word of the name, but never replaces an e-mail name already there. "  Maria
// Silva " gives "Maria", and a name of one letter proposes nothing.
QString RegrasPaginaParticipante::NomeEmailProposto(const QString &nome, const QString &nomeEmailAtual, bool fisica)
{
    const QString limpo = nome.trimmed();
    if (!fisica || limpo.size() <= 1 || !nomeEmailAtual.trimmed().isEmpty())
        return nomeEmailAtual;
    // The name is trimmed, so a blank found here has at least one character before it; -1 means a
    // single word, which is taken whole.
    const int branco = int(limpo.indexOf(QLatin1Char(' ')));
    return branco < 0 ? limpo : limpo.left(branco);
}

// Only the length is tested here, so nothing happens until the ninth character. A street already
// filled in skips the count, so quantos runs only for a complete code with a blank street, and
// must then be callable.
RegrasPaginaParticipante::AcaoCEP RegrasPaginaParticipante::AoDigitarCEP(const QString &cep, const QString &logradouro,
                                                                         const std::function<int()> &quantos)
{
    // A postal code is five digits, a hyphen and three digits.
    if (cep.size() != 9)
        return AcaoCEP::Nada;
    if (!logradouro.trimmed().isEmpty())
        return AcaoCEP::FocaBairro;
    return quantos() > 0 ? AcaoCEP::EscolheEndereco : AcaoCEP::FocaLogradouro;
}

bool RegrasPaginaParticipante::AoSairDoCEPTrab(const QString &cep, const QString &logradouroTrab,
                                               const std::function<int()> &quantos)
{
    // The count stands last so that it runs only when the first two conditions hold.
    return cep.size() == 9 && logradouroTrab.trimmed().isEmpty() && quantos() > 0;
}

bool RegrasPaginaParticipante::ViaFamiliar(const QString &formaDeComunicacao)
{
    return formaDeComunicacao == QLatin1String("EF") || formaDeComunicacao == QLatin1String("CF");
}

namespace {

// The absence flags with the captions of their boxes, in the order the questions come.
const std::pair<const char *, const char *> kAusencias[] = {
    {"AusentePorDoenca", "Aus. por doença"}, {"EmTransito", "Em trânsito"}, {"EmDisciplina", "Em disciplina"}};

// Any result other than mrYes counts as a No and leaves the flag as it was.
bool pergunta(MessageService &mensagens, const QString &caption, const char *valor)
{
    return mensagens.MessageDlg(QStringLiteral("Deseja mudar o campo \"") + caption + QStringLiteral("\" para \"")
                                    + QString::fromUtf8(valor) + QStringLiteral("\"?"),
                                MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
           == MessageService::mrYes;
}

} // namespace

// These names are the keys of the hash AoClicarSituacao works on; the three after "Ativo" must
// match kAusencias.
const QStringList &RegrasPaginaParticipante::ColunasDeSituacao()
{
    static const QStringList colunas = {"Ativo", "AusentePorDoenca", "EmTransito", "EmDisciplina"};
    return colunas;
}

// The hash must already hold the new check of the clicked column. A column missing from it reads
// as unchecked.
void RegrasPaginaParticipante::AoClicarSituacao(const QString &coluna, QHash<QString, bool> &marcadas, bool incluindo,
                                                MessageService &mensagens)
{
    const QString ativo = QStringLiteral("Ativo");
    if (coluna == ativo) {
        // Unchecking "Ativo" raises no question about the absences.
        if (!marcadas.value(ativo))
            return;
        // Each checked absence gets its own question, so a person may stay active with one of them
        // kept by a No.
        for (const auto &[campo, caption] : kAusencias)
            if (marcadas.value(QString::fromLatin1(campo)) && pergunta(mensagens, QString::fromUtf8(caption), "Não"))
                marcadas[QString::fromLatin1(campo)] = false;
        return;
    }
    if (marcadas.value(coluna) && marcadas.value(ativo) && pergunta(mensagens, ativo, "Não"))
        marcadas[ativo] = false;
    if (incluindo)
        return;
    // One absence still checked is enough to stop here. Unchecking EmTransito while EmDisciplina
    // stays checked therefore asks nothing; unchecking the last one leads to the question below.
    for (const auto &ausencia : kAusencias)
        if (marcadas.value(QString::fromLatin1(ausencia.first)))
            return;
    if (!marcadas.value(ativo) && pergunta(mensagens, ativo, "Sim"))
        marcadas[ativo] = true;
}
