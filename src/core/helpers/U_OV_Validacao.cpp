#include "core/helpers/U_OV_Validacao.h"

#include <QVector>

namespace U_OV_Validacao {

namespace {

// Modulo 11 over every digit but the two check digits, from the right,
// starting with `primeiroPeso` and a sum already holding `somaInicial`. The
// weights of a CNPJ go back to 2 after 9; those of a CPF keep rising.
int digitoVerificador(const QVector<int> &d, int somaInicial, int primeiroPeso)
{
    const bool cnpj = d.size() == 14;
    int soma = somaInicial;
    int peso = primeiroPeso;
    for (qsizetype i = d.size() - 3; i >= 0; --i) {
        soma += d.at(i) * peso;
        ++peso;
        if (cnpj && peso > 9)
            peso = 2;
    }
    const int digito = 11 - soma % 11;
    return digito >= 10 ? 0 : digito;
}

} // namespace

bool ValidaCPFCNPJ(const QString &texto)
{
    QVector<int> d;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            d.append(c.unicode() - u'0');
    }
    if (d.size() != 11 && d.size() != 14)
        return false;
    const int primeiro = digitoVerificador(d, 0, 2);
    if (primeiro != d.at(d.size() - 2))
        return false;
    return digitoVerificador(d, primeiro * 2, 3) == d.last();
}

} // namespace U_OV_Validacao
