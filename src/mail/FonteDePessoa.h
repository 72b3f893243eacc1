#pragma once

#include <QString>
#include <QVariant>

// The person whose values a template's person variables take: the row of a
// recipient read for an e-mail, or the current row of the letters' list. It
// answers the columns of Participantes by name and the looked-up names that
// PessoaDaConsulta adds (see there); a missing row answers nothing.
class FonteDePessoa
{
public:
    virtual ~FonteDePessoa() = default;
    virtual bool Existe() const = 0;
    // The person's code (-9999 when there is no row).
    virtual int Codigo() const = 0;
    // A null value for a column the row does not hold.
    virtual QVariant Valor(const QString &coluna) const = 0;
};
