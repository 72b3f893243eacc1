/*
 * Builds the SQL pieces and the bound values for the bond codes; all three methods name a
 * parameter by the code's index, so statement and values must use the same code list.
 */
#include "mainwindow/peopletree/VinculosPessoa.h"

#include "core/mainsettings/TMainSettings.h"

#include <QStringList>

namespace {

QString parametro(int index)
{
    return QStringLiteral("Vinculo%1").arg(index);
}

} // namespace

QVariantMap VinculosPessoa::Parametros(const TMainSettings &settings)
{
    QVariantMap params;
    const QStringList &codes = TMainSettings::CodigosVinculoPessoa();
    for (int i = 0; i < codes.size(); ++i)
        params.insert(parametro(i), settings.NomeVinculoPessoa(codes[i]));
    return params;
}

QString VinculosPessoa::ExpressaoNome(const QString &column)
{
    const QStringList &codes = TMainSettings::CodigosVinculoPessoa();
    QString expression = QStringLiteral("Null");
    // Wraps from the last code inwards, so the first is tested first: codes A and B give IIf(c =
    // 'A', :Vinculo0, IIf(c = 'B', :Vinculo1, Null)).
    for (int i = int(codes.size()) - 1; i >= 0; --i) {
        expression = QStringLiteral("IIf(%1 = '%2', :%3, %4)")
                         .arg(column, codes[i], parametro(i), expression);
    }
    return expression;
}

QString VinculosPessoa::SQLLista()
{
    const QStringList &codes = TMainSettings::CodigosVinculoPessoa();
    QStringList rows;
    for (int i = 0; i < codes.size(); ++i)
        rows << QStringLiteral("Select '%1' As Codigo, :%2 As Nome").arg(codes[i], parametro(i));
    return rows.join(QStringLiteral(" Union All ")) + QStringLiteral(" Order By Nome");
}
