#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class StepSql;

// The saved queries (ConsultasSQL) and e-mail templates (TipoEmail) that the
// steps load from the files shipped in the program folder.
class SavedQueries
{
public:
    struct Template
    {
        QString nome;
        QString assunto;
        QString arquivo; // relative to the program folder
    };

    static const QStringList &Step303();
    static const QStringList &Step3072();
    static const QVector<Template> &Step30Templates();

    // "Arquivos/SQL/<name>.txt" under the program folder.
    static QString QueryFile(const QString &programFolder, const QString &name);

    // Appends the saved query from its file unless one of that name exists
    // (a second run after a lost flag must not list every query twice).
    // A missing file is an error: the step rolls back and stays pending.
    static void IncluiSQL(StepSql &sql, const QString &name);
    // The same for a template (`Sistema` "N").
    static void IncluiTipoEmail(StepSql &sql, const Template &t);
    // Reads the whole text of a file (UTF-8) or throws a DbError naming it.
    static QString ReadText(const QString &path);
};
