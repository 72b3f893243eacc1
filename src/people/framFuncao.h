#pragma once

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class TdmFuncoes;
class TfraTipoDeQualificacao;

// The "Funcao" page: the name of a qualification item and its kind. It
// edits the catalogue's current record; the boxes are read-only unless the
// record is being inserted or changed.
class TfraFuncao : public QWidget
{
    Q_OBJECT

public:
    explicit TfraFuncao(TdmFuncoes &dm, QWidget *parent = nullptr);

    // Shows the current record and the editing state.
    void Carrega();
    // Brings a field forward after a refused save ("Nome" or "TipoFuncao").
    void MostraCampo(const QString &campo);

    QLineEdit *dbedtNomeFuncao() const { return m_nome; }
    QGroupBox *dbrdgrpTipoFuncao() const;
    QButtonGroup *tipos() const;

private:
    TdmFuncoes &m_dm;
    QLineEdit *m_nome;
    TfraTipoDeQualificacao *m_grupo;
    bool m_carregando = false;
};
