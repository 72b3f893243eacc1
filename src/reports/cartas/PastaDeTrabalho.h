#pragma once

#include <QDateTime>
#include <QString>

// The working folder of the letters, "Temp" under the template's folder,
// and the names of the letters in it.
class PastaDeTrabalho
{
public:
    // The folder, made when missing; empty, with the reason, when it cannot be.
    static QString Garante(const QString &modelo, QString *erro);

    // A person's letter: the template's name without ".rtf", "_", the
    // person's name, "_", the day, month and year, the hour, minute and
    // second (d-M-yyyy H-m-s), ".rtf"; what a file name cannot hold becomes "_".
    static QString NomeDaCopia(const QString &modelo, const QString &nome, const QDateTime &quando);
    // The text with "/", "\", ":", "*", "?", '"', "<", ">", "|" and control
    // characters as "_", without blanks and dots at its ends, never empty.
    static QString NomeSeguro(const QString &texto);

    // The file the letter is written to, made empty at once so that no
    // other run takes it: the name itself, else with " (2)", " (3)" ...
    // before ".rtf". Empty, with the reason, when none can be made.
    static QString Reserva(const QString &pasta, const QString &nome, QString *erro);
};
