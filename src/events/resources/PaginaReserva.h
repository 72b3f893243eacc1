#pragma once

#include <QWidget>

class LigacaoDeCampos;
class QLabel;
class QToolButton;
class TdmRecursosTecnicos;

// The "ReservaRecurso" page: the reason, the event it names (optionally
// only the events of one type), the person responsible, notes and the
// reserved window.
class PaginaReserva : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaReserva(TdmRecursosTecnicos &dm, QWidget *parent = nullptr);

    void Mostra();

private:
    void filtroApertado(bool apertado);

    TdmRecursosTecnicos &m_dm;
    LigacaoDeCampos *m_campos;
    QLabel *m_rotuloEvento;
    QToolButton *m_filtro;
};
