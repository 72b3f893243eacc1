#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;
class Relatorio;

// The report on screen: a print preview, maximised at 100 %, captioned
// with the program's title and the report's; from it the user prints or,
// choosing the PDF printer, saves a file.
class VisualizacaoDeRelatorio
{
public:
    // Shows a modal window and answers its result (tests answer themselves).
    using Executor = std::function<int(QDialog &)>;

    static QString TituloDaJanela(const QString &titulo);
    // The preview window is named nomeDaJanela, so that scripts find it.
    static void Previa(const Relatorio &relatorio, QWidget *parent, const Executor &executa,
                       const QString &nomeDaJanela = QString());
};
