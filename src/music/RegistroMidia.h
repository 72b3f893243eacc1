#pragma once

#include "music/TabelaHinariosImp.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class AcaoKTVDigital;
class ArvoreRepertorio;
class DatashowDaLetra;
class DesktopProcessService;
class PageRegistry;
class ProcessService;
class QDialog;
class PainelMediaPlayer;
class TArqMusical;
class TMainSettings;
class TSessao;
class TocadorMIDIPrincipal;
class VisualizadorPDF;
class U_ChangeNode;
struct RegistrationPoints;

// The media of the songs in the main window: the MIDI player of the MIDI
// arrangement's page with its commands ("Carrega MIDI" of the file's menu and
// the stop button of the main toolbar), the PDF viewer of the scores, the
// lyrics slides, the import of the partner hymnal's digital edition ("KTV Digital"), the windows of
// the tables it brings, the table of the partner hymnal's archives, and the private temporary folder that files taken out of them go
// to (removed with everything in it when the program ends).
class RegistroMidia
{
public:
    RegistroMidia();
    ~RegistroMidia();

    // Shows a modal window and answers its result.
    using Executor = std::function<int(QDialog &)>;

    void Registra(RegistrationPoints &pontos);
    // The program that opens files; the desktop's when none is given.
    void SetProcessos(ProcessService *processos) { m_processos = processos; }
    // Tests answer the windows instead of showing them.
    void SetExecutor(Executor executa) { m_executa = std::move(executa); }
    // The hymnals tree's builders, told when the import or the removal changed the partner hymnal.
    void SetArvoreRepertorio(ArvoreRepertorio *repertorio) { m_repertorio = repertorio; }

    // Present once registered.
    TocadorMIDIPrincipal *Tocador() const { return m_tocador.get(); }
    PainelMediaPlayer *Painel() const { return m_painel; }
    VisualizadorPDF *Visualizador() const { return m_visualizador.get(); }
    TabelaHinariosImp &HinariosImp() { return m_hinariosImp; }
    QString PastaTemporaria() const { return m_temporaria.path(); }

private:
    const TArqMusical *selecionado(quint8 tipo) const;
    void colocaPainel(const PageRegistry &paginas);
    void registraConsultas(RegistrationPoints &pontos);
    void registraImportacao(RegistrationPoints &pontos);
    void abreImportacao(TSessao &sessao, const TMainSettings &settings, const QString &pastaOrigem);

    QTemporaryDir m_temporaria;
    TabelaHinariosImp m_hinariosImp;
    U_ChangeNode *m_navegacao = nullptr;
    ProcessService *m_processos = nullptr;
    std::unique_ptr<DesktopProcessService> m_desktop;
    Executor m_executa;
    std::function<void()> m_releImportacaoMusicas;
    ArvoreRepertorio *m_repertorio = nullptr;
    std::unique_ptr<AcaoKTVDigital> m_ktvDigital;
    std::unique_ptr<DatashowDaLetra> m_datashow;
    std::unique_ptr<TocadorMIDIPrincipal> m_tocador;
    std::unique_ptr<VisualizadorPDF> m_visualizador;
    PainelMediaPlayer *m_painel = nullptr;
};
