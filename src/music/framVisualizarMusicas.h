#pragma once

#include "music/BandasMusicas.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QToolButton;
class QWidget;

// The group " Visualizar " under the songs tree: the four bands, each opened
// and closed by its title, and the choosers of a theme (dblcMusicasDoTema),
// an event (dblcMusicasDoEvento) and a song (dblcUmaMusica). A chooser reads
// its list when its band opens and again when it is opened, and its hint is
// the text chosen.
class TfraVisualizarMusicas : public QGroupBox
{
    Q_OBJECT

public:
    explicit TfraVisualizarMusicas(BandasMusicas &bandas, QWidget *parent = nullptr);

    QToolButton *Titulo(BandasMusicas::Banda banda) const { return m_titulos.at(size_t(banda)); }
    QComboBox *dblcMusicasDoTema() const { return m_temas; }
    QComboBox *dblcMusicasDoEvento() const { return m_eventos; }
    QComboBox *dblcUmaMusica() const { return m_musicas; }
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *criaBanda(BandasMusicas::Banda banda, const char *nomeDoEscolhedor);
    void mostraBanda(BandasMusicas::Banda banda, bool aberta);
    void releLista(QComboBox *escolhedor);
    void escolheu(QComboBox *escolhedor, int indice);

    BandasMusicas &m_bandas;
    std::array<QToolButton *, BandasMusicas::kBandas> m_titulos{};
    std::array<QWidget *, BandasMusicas::kBandas> m_corpos{};
    QComboBox *m_temas = nullptr;
    QComboBox *m_eventos = nullptr;
    QComboBox *m_musicas = nullptr;
};
