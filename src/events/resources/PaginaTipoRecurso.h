#pragma once

#include <QWidget>

class LigacaoDeCampos;
class QButtonGroup;
class QGroupBox;
class TdmRecursosTecnicos;

// The "TipoRecursoTecnico" page: the type's name, whether one resource of it
// serves every function of a person in a song, and its resource group.
class PaginaTipoRecurso : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaTipoRecurso(TdmRecursosTecnicos &dm, QWidget *parent = nullptr);

    void Mostra();

private:
    void montaGrupos();

    TdmRecursosTecnicos &m_dm;
    LigacaoDeCampos *m_campos;
    QGroupBox *m_caixaGrupos = nullptr;
    QButtonGroup *m_grupos = nullptr;
};
