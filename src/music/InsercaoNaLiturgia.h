#pragma once

#include "core/mainsettings/FontStyles.h"

#include <QString>
#include <QTextCharFormat>

#include <optional>

class QTextCursor;
class QTextDocument;
class TMainSettings;

// How a hymn or a song is written into an order of service: its first line
// ("Hino: nome", "Cântico: nome" or "Hino Nº7 - nome"), with its lyrics after
// an empty line or alone, all of it in the liturgy's lyrics font, at the
// caret of the receiving text (replacing its selection). The text goes
// straight from one document to the other: the clipboard is never used.
class InsercaoNaLiturgia
{
public:
    enum class Forma { Nome, NomeLetra, NomeNumero, NomeNumeroLetra };

    static bool ComLetra(Forma forma) { return forma == Forma::NomeLetra || forma == Forma::NomeNumeroLetra; }
    static bool ComNumero(Forma forma) { return forma == Forma::NomeNumero || forma == Forma::NomeNumeroLetra; }

    // The hymn's number without its leading zeros; none when the column holds
    // no positive number (such a hymn is written by name only).
    static std::optional<int> NumeroDoHino(const QString &numHino);
    // The first line of the form; a number form without a number gives the name form.
    static QString PrimeiraLinha(Forma forma, bool hino, const QString &nome, const QString &numHino);

    // The liturgy's lyrics font of the local settings (section FonteLetraLiturgia).
    static QTextCharFormat FonteDaLiturgia(const TMainSettings &settings);
    // A configured font as a format that changes the font alone (colours and the rest stay).
    static QTextCharFormat SoAFonte(const QString &nome, int tamanho, FontStyles estilo);

    // Writes the first line (and, for the lyrics forms, an empty line and the
    // whole lyrics) at the cursor in the font; the name form leaves its line
    // selected, as it was written.
    static void Insere(QTextCursor &destino, Forma forma, const QString &primeiraLinha, const QTextDocument &letra,
                       const QTextCharFormat &fonte);
};
