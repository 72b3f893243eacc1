#include "mainwindow/AniversariantesDoDia.h"

#include "core/db/JetConnection.h"
#include "mainwindow/peopletree/VinculosPessoa.h"
#include "core/mainsettings/TMainSettings.h"

QString AniversariantesDoDia::SQL()
{
    return QStringLiteral(
               "Select Nome, Tel, EMail100, %1 As Vinculo, MSN, Skype From Participantes "
               "Where TipoPessoa = 'F' And DataFalec Is Null And Month(DataNasc) = :Mes "
               "And (Day(DataNasc) = :Dia Or Day(DataNasc) = :DiaBissexto) Order By Nome")
        .arg(VinculosPessoa::ExpressaoNome(QStringLiteral("CodVinculo")));
}

QVariantMap AniversariantesDoDia::Parametros(const TMainSettings &settings, const QDate &today)
{
    const bool leapDayMissing = today.month() == 2 && today.day() == 28 && !QDate::isLeapYear(today.year());
    QVariantMap params = VinculosPessoa::Parametros(settings);
    params.insert(QStringLiteral("Mes"), today.month());
    params.insert(QStringLiteral("Dia"), today.day());
    params.insert(QStringLiteral("DiaBissexto"), leapDayMissing ? 29 : today.day());
    return params;
}

QStringList AniversariantesDoDia::Linhas(const JetRecordset &people)
{
    const QList<QPair<QString, QString>> contacts = {
        {QStringLiteral("Tel"), QStringLiteral("Tel(s): ")},
        {QStringLiteral("EMail100"), QStringLiteral("E-mail(s): ")},
        {QStringLiteral("MSN"), QStringLiteral("MSN: ")},
        {QStringLiteral("Skype"), QStringLiteral("Skype: ")},
    };
    QStringList lines;
    for (int row = 0; row < people.RecordCount(); ++row) {
        if (row > 0)
            lines << QString();
        lines << people.value(row, QStringLiteral("Nome")).toString() + QStringLiteral(" (")
                     + people.value(row, QStringLiteral("Vinculo")).toString() + QLatin1Char(')');
        for (const auto &[column, label] : contacts) {
            const QString value = people.value(row, column).toString();
            if (!value.trimmed().isEmpty())
                lines << label + value;
        }
    }
    return lines;
}

QStringList AniversariantesDoDia::Consulta(JetConnection &db, const TMainSettings &settings,
                                           const QDate &today)
{
    return Linhas(db.Query(SQL(), Parametros(settings, today)));
}
