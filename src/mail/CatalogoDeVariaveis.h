#pragma once

#include <QString>
#include <QStringList>

// The variables a message or letter template may hold, as the type editor
// offers them, in their sorted order. A text's variables are the names of
// this list found in it, in this order: only those are resolved and replaced.
class CatalogoDeVariaveis
{
public:
    static const QStringList &Nomes();
    // The name the catalogue offers first.
    static QString Padrao() { return QStringLiteral("<NomeDoDestinatario>"); }
    // Every catalogue name that occurs in any of the texts, matched exactly
    // and with regard to case, in the catalogue's order.
    static QStringList EmUso(const QStringList &textos);
};
