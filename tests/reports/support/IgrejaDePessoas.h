#pragma once

#include "BancoDeTeste.h"
#include "support/PaginasDoRelatorio.h"

#include "core/db/StoredDate.h"

#include <QRegularExpression>

// A church for the people reports made of whole records: persons with their
// sex, bond, birth date and whatever else a case needs, and the tables the
// case names. Today is 15 June 2026.
class IgrejaDePessoas : public BancoDeTeste
{
public:
    explicit IgrejaDePessoas(const QStringList &tabelas)
    {
        Cria(QStringList{"Participantes"} + tabelas);
        settings.SetNomeIgreja(QStringLiteral("Igreja da Colina"));
    }

    static QDate hoje() { return QDate(2026, 6, 15); }
    static QVariant data(const QDate &d) { return d.isValid() ? QVariant(StoredDate::wallClock(d, QTime(0, 0))) : QVariant(); }

    int pessoa(const QString &nome, const QString &sexo, const QDate &nascimento, const QVariantMap &outros = {})
    {
        const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes"));
        exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Ativo, Sexo, DataNasc, Congrega) "
                            "VALUES (:c, :n, 'F', 'M', 'S', :s, :d, 'L')"),
             {{"c", codigo}, {"n", nome}, {"s", sexo}, {"d", data(nascimento)}});
        for (auto i = outros.begin(); i != outros.end(); ++i)
            exec(QStringLiteral("UPDATE Participantes SET %1 = :v WHERE Codigo = :c").arg(i.key()), {{"v", i.value()}, {"c", codigo}});
        return codigo;
    }

    // A row of a table, its columns as given.
    void linha(const QString &tabela, const QVariantMap &valores)
    {
        QStringList colunas, nomes;
        for (auto i = valores.begin(); i != valores.end(); ++i) {
            colunas << i.key();
            nomes << QLatin1Char(':') + i.key();
        }
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(QStringLiteral(", ")), nomes.join(QStringLiteral(", "))),
             valores);
    }
};

// The first line of a text that holds the given words, blanks squeezed.
inline QString LinhaCom(const QString &texto, const QString &trecho)
{
    for (const QString &l : texto.split(QLatin1Char('\n')))
        if (l.contains(trecho))
            return l.simplified();
    return {};
}
