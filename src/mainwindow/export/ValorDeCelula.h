#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The kind a value takes in a spreadsheet cell.
class ValorDeCelula
{
public:
    enum class Tipo { Vazio, Numero, Data, Texto };

    explicit ValorDeCelula(const QVariant &value);

    Tipo tipo = Tipo::Vazio;
    double numero = 0;
    QDateTime data;
    bool comHora = false; // a date whose time is not midnight
    QString texto;
};
