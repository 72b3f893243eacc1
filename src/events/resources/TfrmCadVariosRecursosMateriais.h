#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class TdmRecursosTecnicos;

// Several items of one resource type registered at once: a name (the
// type's by default), how many, and what they all share.
class TfrmCadVariosRecursosMateriais : public QDialog
{
    Q_OBJECT

public:
    TfrmCadVariosRecursosMateriais(TdmRecursosTecnicos &dm, int codTipoRecTec, const QString &nomeTipoRecTec,
                                   QWidget *parent = nullptr);

    // How many were created; 0 until "OK" creates them.
    int Criados() const { return m_criados; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void ok();
    void foca(const QString &campo);
    void habilita();

    TdmRecursosTecnicos &m_dm;
    int m_codTipo;
    int m_criados = 0;
    QLineEdit *m_nome, *m_quantidade, *m_custo, *m_garantia;
    QDateEdit *m_dataAquisicao;
    QButtonGroup *m_formas;
    QComboBox *m_localCompra, *m_local, *m_motivo;
    QCheckBox *m_foraDeUso, *m_manutencao;
    QPlainTextEdit *m_necessidades, *m_obs;
};
