#pragma once

#include "music/TabelaHinariosImp.h"

#include <QTemporaryDir>

#include <memory>

class PageRegistry;
class PainelMediaPlayer;
class TArqMusical;
class TocadorMIDIPrincipal;
class VisualizadorPDF;
class U_ChangeNode;
struct RegistrationPoints;

// The media of the songs in the main window: the MIDI player of the MIDI
// arrangement's page with its commands ("Carrega MIDI" of the file's menu and
// the stop button of the main toolbar), the PDF viewer of the scores, the table of the partner hymnal's
// archives, and the private temporary folder that files taken out of them go
// to (removed with everything in it when the program ends).
class RegistroMidia
{
public:
    RegistroMidia();
    ~RegistroMidia();

    void Registra(RegistrationPoints &pontos);

    // Present once registered.
    TocadorMIDIPrincipal *Tocador() const { return m_tocador.get(); }
    PainelMediaPlayer *Painel() const { return m_painel; }
    VisualizadorPDF *Visualizador() const { return m_visualizador.get(); }
    TabelaHinariosImp &HinariosImp() { return m_hinariosImp; }
    QString PastaTemporaria() const { return m_temporaria.path(); }

private:
    const TArqMusical *selecionado(quint8 tipo) const;
    void colocaPainel(const PageRegistry &paginas);

    QTemporaryDir m_temporaria;
    TabelaHinariosImp m_hinariosImp;
    U_ChangeNode *m_navegacao = nullptr;
    std::unique_ptr<TocadorMIDIPrincipal> m_tocador;
    std::unique_ptr<VisualizadorPDF> m_visualizador;
    PainelMediaPlayer *m_painel = nullptr;
};
