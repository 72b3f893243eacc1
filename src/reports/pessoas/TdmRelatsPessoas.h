#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <array>

class JetConnection;
class Relatorio;
class TMainSettings;

// The profile of the church as lines of text: the overall totals, a block
// for the people who attend the church itself and one for the people of
// each congregation, each with the sections the user ticked (totals,
// bonds, age bands, civil states, schooling, blood donors and the spread
// by country, state, city, district and street). Every count is one
// statement over Participantes; the lines of a section are written only
// for its groups that have somebody.
class TdmRelatsPessoas
{
public:
    enum Secao { TotGerais, Vinculos, Faixas, EstCivis, GrausInst, Doadores, Paises, UFs, Cidades, Bairros, Logradouros, NumSecoes };
    using Secoes = std::array<bool, NumSecoes>;
    struct Escolhas
    {
        bool totaisGerais = true;
        bool igreja = true;
        Secoes daIgreja = todas();
        bool congregacoes = true;
        Secoes dasCongregacoes = todas();

        static Secoes todas()
        {
            Secoes s;
            s.fill(true);
            return s;
        }
    };
    // "##0.00%", "##.##%" (no zero before the comma) and "##0.##%".
    enum class Formato { DuasCasas, SemZeroAEsquerda, AteDuasCasas };

    TdmRelatsPessoas(JetConnection &db, const TMainSettings &settings) : m_db(db), m_settings(settings) {}

    void MontaEstatisticaPessoal(const Escolhas &escolhas, const QDate &hoje);
    const QStringList &Linhas() const { return m_linhas; }

    // The plural of a bond's name ("Familiar" gives "Familiares").
    static QString RetornaNomeNoPlural(const QString &nome);
    // n of base in percent, with the sign after the number; "—" on a base of nobody.
    static QString Percentual(qint64 n, qint64 base, Formato formato = Formato::DuasCasas);
    // The first column of the first row of a count statement.
    int CalculaValor(const QString &sql, const QVariantMap &valores = {}) const;

    Relatorio Layout() const;

private:
    // Who a block counts: a condition over Participantes with its values.
    struct Bloco
    {
        QString pessoas;
        QVariantMap valores;
        bool daIgreja;
        qint64 base = 0;
    };
    struct Grupo
    {
        QString nome;
        qint64 n;
    };
    // A block's people by sex and activity, and its living members.
    struct Totais
    {
        qint64 pessoas = 0, homens = 0, mulheres = 0, ativos = 0, naoAtivos = 0;
        qint64 membrosVivos = 0, membrosVivosAtivos = 0, membrosVivosNaoAtivos = 0;
    };

    void AdicionaLinhaEstat(const QString &linha) { m_linhas << linha; }
    int conta(const Bloco &bloco, const QString &condicao) const;
    QVector<Grupo> grupos(const Bloco &bloco, const QString &selecao, const QString &juncao, const QString &condicao) const;
    void linhasDosGrupos(const Bloco &bloco, const QVector<Grupo> &grupos, Formato formato, bool comPercentual = true);
    QString comPercentual(qint64 n, const Bloco &bloco, Formato formato = Formato::DuasCasas) const;
    Totais totais(const Bloco &bloco) const;
    void linhasDeMembrosVivos(const Totais &t);
    void totaisGerais();
    void bloco(Bloco bloco, const QString &titulo, const Secoes &secoes);
    void totaisDoBloco(const Bloco &bloco, const Totais &t);
    void vinculos(const Bloco &bloco, const Totais &t);
    void faixas(const Bloco &bloco);
    void cadastro(const Bloco &bloco, Secao secao);
    void distribuicao(const Bloco &bloco, Secao secao);

    JetConnection &m_db;
    const TMainSettings &m_settings;
    QStringList m_linhas;
    QDate m_hoje;
};
