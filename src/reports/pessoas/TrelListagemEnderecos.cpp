/*
 * Builds one list of people in two forms, chosen by m_comTelefone at construction: with
 * telephones, or with the country instead. Base reads the raw columns, Aceita drops rows by age
 * and birthday, Calcula composes the Endereco column, and Monta prints it. The static helpers hold
 * no state, so the same address and record tests can be called without a report object.
 */
#include "reports/pessoas/TrelListagemEnderecos.h"

#include "reports/pessoas/MoldeDeListas.h"
#include "reports/pessoas/TrelAniversariantes.h"

QString TrelListagemEnderecos::Titulo() const
{
    return m_comTelefone ? QStringLiteral("Listagem de Endereços e Telefones") : QStringLiteral("Listagem de Endereços");
}

// Appends each part in turn to the trimmed street. With the separator " - ", "Rua A", "10" and "ap
// 2" give "Rua A 10 - ap 2"; without the number they give "Rua A - ap 2".
QString TrelListagemEnderecos::Endereco(const QString &logradouro, const QString &numero, const QString &separador,
                                        const QString &complemento, const QString &antesDoNumero)
{
    QString texto = logradouro.trimmed();
    const auto junta = [&texto](const QString &entre, const QString &parte) {
        const QString limpa = parte.trimmed();
        if (limpa.isEmpty())
            return;
        // The first part that has text takes no separator, so with a blank street the result
        // starts at the number, not with a blank.
        texto += texto.isEmpty() ? limpa : entre + limpa;
    };
    junta(antesDoNumero, numero);
    junta(separador, complemento);
    return texto;
}

bool TrelListagemEnderecos::AceitaIdade(bool filtra, const QString &tipoPessoa, const QDate &nascimento, int de,
                                        int ate, const QDate &hoje)
{
    // A TipoPessoa other than exactly "F" passes before the birth date is looked at, whatever the
    // age band.
    return tipoPessoa != QLatin1String("F") || CriteriosDePessoas::AceitaIdade(filtra, nascimento, de, ate, hoje);
}

bool TrelListagemEnderecos::AceitaPeriodo(bool filtra, const QDate &nascimento, const QDateTime &inicio,
                                          const QDateTime &fim)
{
    if (!filtra)
        return true;
    // This test comes before the one on the years, so once the filter is on, a person without a
    // birth date is refused even when the period's years are reversed.
    if (!nascimento.isValid())
        return false;
    if (inicio.date().year() > fim.date().year())
        return true;
    // The birthday, not the birth date, is compared with the period. The first argument is a plain
    // true because the unfiltered case has already returned.
    return CriteriosDePessoas::AceitaPeriodoAniv(true, TrelAniversariantes::DiaDoAniversario(nascimento), inicio, fim);
}

QString TrelListagemEnderecos::Base() const
{
    return QStringLiteral("SELECT Codigo, Nome, EnderecoCompleto, Numero, Complemento, Bairro, Cidade, UF, Pais, CEP, "
                          "Tel AS Telefone, DataNasc, TipoPessoa FROM Participantes");
}

QString TrelListagemEnderecos::Ordem(const ParametrosRelatPessoas &p) const
{
    if (p.Ordem != 0)
        return QStringLiteral("ORDER BY Nome");
    // Only Ordem 0 gets here. The telephone list leaves Pais out of the sort, as it has no country
    // column to show.
    return m_comTelefone ? QStringLiteral("ORDER BY UF, Cidade, Bairro, EnderecoCompleto, Numero, Complemento, Nome")
                         : QStringLiteral("ORDER BY Pais, UF, Cidade, Bairro, EnderecoCompleto, Numero, Complemento, Nome");
}

bool TrelListagemEnderecos::Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &p) const
{
    const QDate nascimento = linha.value(QStringLiteral("DataNasc")).toDate();
    const CriteriosDePessoas &c = p.Criterios;
    return AceitaIdade(c.FiltraFaixa, linha.value(QStringLiteral("TipoPessoa")).toString(), nascimento, c.IdadeInicial,
                       c.IdadeFinal, p.Hoje)
           && AceitaPeriodo(p.FiltraPeriodo, nascimento, p.DataInicial, p.DataFinal);
}

void TrelListagemEnderecos::Calcula(QVariantMap &linha, const ParametrosRelatPessoas &p) const
{
    const auto texto = [&linha](const char *coluna) { return linha.value(QString::fromLatin1(coluna)).toString(); };
    // Endereco is not a column of the query; Monta's address column depends on this insert. The
    // complement follows a blank in the telephone list and the caller's SepComp in the other.
    linha.insert(QStringLiteral("Endereco"), Endereco(texto("EnderecoCompleto"), texto("Numero"),
                                                      m_comTelefone ? QStringLiteral(" ") : p.SepComp,
                                                      texto("Complemento")));
}

void TrelListagemEnderecos::Monta(Relatorio &relatorio) const
{
    using C = MoldeDeListas::Coluna;
    MoldeDeListas::Monta(relatorio,
                         {C{QStringLiteral("Nome"), QStringLiteral("Nome"), 70},
                          C{QStringLiteral("Endereço"), QStringLiteral("Endereco"), 80},
                          C{QStringLiteral("Bairro"), QStringLiteral("Bairro"), 35},
                          C{QStringLiteral("Cidade"), QStringLiteral("Cidade"), 35},
                          C{QStringLiteral("UF"), QStringLiteral("UF"), 10},
                          m_comTelefone ? C{QStringLiteral("Telefone(s)"), QStringLiteral("Telefone"), 0}
                                        : C{QStringLiteral("País"), QStringLiteral("Pais"), 0}},
                         false, m_comTelefone ? QStringLiteral("Total: ") : QStringLiteral("Total:"));
}
