#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class JetConnection;
class JetRecordset;
class TMainSettings;

// The birthdays of a day: living physical persons born on that month and day.
// In a year without 29 February, those born on it are listed on 28 February.
class AniversariantesDoDia
{
public:
    static QString SQL();
    static QVariantMap Parametros(const TMainSettings &settings, const QDate &today);
    // One block a person (name and bond, then the contacts that are filled),
    // blocks separated by one empty line, none after the last.
    static QStringList Linhas(const JetRecordset &people);
    static QStringList Consulta(JetConnection &db, const TMainSettings &settings, const QDate &today);

    static QString SemAniversariantes() { return QStringLiteral("Não há aniversariantes no dia de hoje!"); }
};
