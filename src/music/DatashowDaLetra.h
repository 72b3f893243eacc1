#pragma once

#include <QString>

#include <functional>

class MessageService;
class ProcessService;
class TArqMusical;
class TMainSettings;

// "Cria Arquivo para Datashow (MS Power Point)": a lyrics file (.rtf or .txt)
// becomes a presentation for projection, five lines a slide, in the font,
// size, colour and alignment of the local settings; it is saved where the user
// says and opened with the desktop's program for presentations.
class DatashowDaLetra
{
public:
    struct Contexto
    {
        MessageService &mensagens;
        const TMainSettings &settings;
        std::function<ProcessService &()> processos;
    };

    static constexpr int kLinhasPorSlide = 5;

    explicit DatashowDaLetra(Contexto contexto) : m_ctx(std::move(contexto)) {}

    // A lyrics file the slides can be made from.
    static bool Habilitada(const TArqMusical *no);
    // The name the save dialog proposes in the folder: the lyrics file's, as a
    // presentation, when a design template is set; none otherwise.
    static QString NomeProposto(const QString &letra, const QString &modelo, const QString &pasta);

    void actLetraExportaParaPPTExecute(const TArqMusical &no);

private:
    Contexto m_ctx;
};
