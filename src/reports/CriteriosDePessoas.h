#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

// The person criteria of the report-parameter window, apart from its
// controls: the letter sets of the ticked boxes, the typed and chosen
// values, and the three things every people report and filter does with
// them. `MontaWhereSQLPessoas` appends the conditions to a statement over
// Participantes with every value bound; `AceitaParticipante` is the record
// test of the people tree; `AceitaIdade` and `AceitaPeriodoAniv` are the age
// band and birthday tests of the record filters. -9999 means no choice.
struct CriteriosDePessoas
{
    static constexpr int kNenhum = -9999;

    // One letter for each ticked box of a criterion (Part of the people panel).
    QString OpcoesFisJur = QStringLiteral("F");
    QString OpcoesSexo = QStringLiteral("MF");
    QString OpcoesVinculos = QStringLiteral("MCFNDEVTLO1234");
    QString OpcoesAtividade = QStringLiteral("S");
    QString OpcoesVivoOuNao = QStringLiteral("S");
    QString OpcoesEmDisciplina, OpcoesEmTransito, OpcoesAusentePorDoenca;
    QString OpcoesInfo1, OpcoesInfo2, OpcoesDoadorDeOrgaos, OpcoesDoadorDeSangue;

    bool SomenteLiderFamiliar = false;
    bool NaoPossuiEmail = false;
    bool FiltraFaixa = false;
    int IdadeInicial = 0;
    int IdadeFinal = 0;

    // An address part: the text typed or picked, and "Diferente de".
    struct Texto
    {
        QString valor;
        bool diferente = false;
    };
    Texto Pais, UF, Cidade, Bairro, Logradouro;
    // With the address style "B" streets are picked whole; else a part is typed.
    bool LogradouroInteiro = true;
    QString TipoSangue;
    int EstadoCivil = kNenhum;
    int GrauInstrucao = kNenhum;
    bool NomeContem = false;
    QString Nome;
    bool NomeNoInicio = true;

    // Where the person congregates; "Todos)" ticked leaves it out.
    bool CongregaTodos = true;
    bool CongregaLocal = false, CongregaNenhumLocal = false, CongregaQualquerCong = false;
    bool CongregaIgreja = false, CongregaCongregacao = false;
    int Igreja = kNenhum; // the church or congregation chosen

    // The person frame standing on the sheet with its box ticked, and its person.
    bool PessoaMarcada = false;
    int Pessoa = kNenhum;
    // The team frame (on the sheet, ticked, with a team) and its members.
    int Equipe = kNenhum;
    // The starting team (on the sheet, ticked, with a team): the teams it
    // reaches with "Inclui eq. filhas", and the function boxes.
    int EquipeInicial = kNenhum;
    bool IncluiEquipesFilhas = false;
    QList<int> EquipesAbaixo;
    bool PessoasSemFuncao = true, PessoasComFuncao = true;

    struct Sql
    {
        QString texto;
        QVariantMap valores;
    };
    // Base, then the conditions, then Extra, a blank and Sufixo. `tabela`
    // is how Base names Participantes ("Participantes", or its alias).
    Sql MontaWhereSQLPessoas(const QString &base, const QString &extra, const QString &sufixo,
                             const QString &tabela = QStringLiteral("Participantes")) const;

    // One person already read.
    struct Registro
    {
        int Codigo = 0;
        int EstadoCivil = kNenhum;
        int CodNivelInstrucao = kNenhum;
        QString TipoPessoa, Sexo, CodVinculo, TipoSang, EnderecoCompleto, Bairro, Cidade, UF, Pais, Ativo, LiderFamiliar;
        QDate DataNasc, DataFalec;
    };
    // Whether a person belongs to a team, when the team frame filters.
    using MembroDaEquipe = std::function<bool(int pessoa, int equipe)>;
    bool AceitaParticipante(const Registro &r, const QDate &hoje, const MembroDaEquipe &membro) const;

    static bool AceitaIdade(bool filtraFaixa, const QDate &nascimento, int de, int ate, const QDate &hoje);
    static bool AceitaPeriodoAniv(bool filtra, const QDate &nascimento, const QDateTime &inicio, const QDateTime &fim);

private:
    bool aceitaEndereco(const Registro &r) const;
    bool aceitaFisica(const Registro &r, const QDate &hoje) const;
};
