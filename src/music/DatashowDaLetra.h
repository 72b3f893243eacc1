#pragma once

#include <QString>

#include <functional>

class MessageService;
class ProcessService;
class TSessao;
class TArqMusical;
class TMainSettings;
class TfrmPPT;

// "Cria Arquivo para Datashow (MS Power Point)": a lyrics file (.rtf or .txt)
// becomes a presentation for projection, five lines a slide, in the font,
// size, colour and alignment of the local settings; it is saved where the user
// says and opened with the desktop's program for presentations. "Visualiza"
// shows a presentation in the program's own viewer window: one of the
// partner hymnal's ready-made ones, taken out of its archive into the private
// temporary folder, or the user's own.
class DatashowDaLetra
{
public:
    struct Contexto
    {
        TSessao &sessao;
        const TMainSettings &settings;
        std::function<ProcessService &()> processos;
        // The folder of the partner hymnal's archives, ending with "/".
        std::function<QString()> pastaImportacao;
        QString pastaTemporaria;
    };

    static QString NomeDaCopiaPPT() { return QStringLiteral("~QVX9367.ppt"); }

    static constexpr int kLinhasPorSlide = 5;

    explicit DatashowDaLetra(Contexto contexto) : m_ctx(std::move(contexto)) {}

    // A lyrics file the slides can be made from.
    static bool Habilitada(const TArqMusical *no);
    // The name the save dialog proposes in the folder: the lyrics file's, as a
    // presentation, when a design template is set; none otherwise.
    static QString NomeProposto(const QString &letra, const QString &modelo, const QString &pasta);

    void actLetraExportaParaPPTExecute(const TArqMusical &no);

    // A presentation of the partner hymnal (its path names a .ppt file).
    static bool HabilitadaVisualiza(const TArqMusical *no);
    // Opens the program's viewer window on it (not modal, deleted when closed);
    // null when refused or the file is not there.
    TfrmPPT *actLetraAbrePPTExecute(const TArqMusical &no);

private:
    QString apresentacao(const TArqMusical &no) const;
    void abre(const QString &arquivo);

    Contexto m_ctx;
};
