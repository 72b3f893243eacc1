#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The conditions the people criteria are made of, over the people table as
// the statement names it (the table or its alias). Every value is bound as
// a parameter of its own, added to the statement's values; a list of values
// that is empty selects nobody, never "IN ()". The people reports, the
// people filter and the charts build their conditions here.
class CondicoesDePessoas
{
public:
    static constexpr int kNenhum = -9999;

    // Where a person may attend: the church itself, nowhere, any of its
    // congregations, and one other church or one congregation, chosen.
    struct Lugares
    {
        bool local = false;
        bool nenhumLocal = false;
        bool qualquerCongregacao = false;
        bool igreja = false;
        bool congregacao = false;
        int codIgreja = kNenhum; // the church or congregation chosen
    };

    CondicoesDePessoas(QVariantMap &valores, const QString &tabela) : m_valores(valores), m_tabela(tabela) {}

    QString Coluna(const char *nome) const { return m_tabela + QLatin1Char('.') + QLatin1String(nome); }
    // Binds a value and gives its placeholder.
    QString Valor(const QVariant &valor);
    // "(:a, :b, ...)" over bound values; empty for no values.
    QString Lista(const QList<QVariant> &valores);
    // The column among the values.
    QString EmLista(const QString &coluna, const QList<QVariant> &valores);
    // The column among the letters of a set, each letter a value.
    QString Letras(const char *nome, const QString &conjunto);
    // The person attends one of the places ticked; a church or congregation
    // counts only once one is chosen. Empty when no place counts.
    QString Congrega(const Lugares &lugares);

private:
    QVariantMap &m_valores;
    QString m_tabela;
};
