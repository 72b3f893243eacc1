#pragma once

#include "events/ArvoreEventos.h"

#include <QWidget>

#include <functional>

class JetConnection;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

// The filters of the agenda beside its period pickers: whether the period
// counts (not at first: a new user sees every event), the type of event (" Todos": every type) and a word of the order
// of service. The agenda reads the filter each time it is built; each
// change here asks for it again.
class PainelFiltroAgenda : public QWidget
{
    Q_OBJECT

public:
    using Aplica = std::function<void()>;

    // `de` and `ate` are the period pickers of the agenda's page (null: no period).
    PainelFiltroAgenda(JetConnection &db, QDateEdit *de, QDateEdit *ate, Aplica aoMudar, QWidget *parent = nullptr);

    ArvoreEventos::Filtro Filtro() const;
    // The types again (one may have been added or renamed), the one chosen kept.
    void CarregaTipos();

private:
    void aplica();

    JetConnection &m_db;
    QDateEdit *m_de, *m_ate;
    Aplica m_aplica;
    QCheckBox *m_filtraPeriodo = nullptr, *m_filtraPalavra = nullptr;
    QComboBox *m_tipo = nullptr;
    QLineEdit *m_palavra = nullptr;
};
