#pragma once

#include <QWidget>

class LigacaoDeCampos;
class QComboBox;
class TdmRecursosTecnicos;

// The "ReservaRecurso" page: the reason, the event it names, the person
// responsible, notes and the reserved window.
class PaginaReserva : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaReserva(TdmRecursosTecnicos &dm, QWidget *parent = nullptr);

    void Mostra();

private:
    TdmRecursosTecnicos &m_dm;
    LigacaoDeCampos *m_campos;
};
