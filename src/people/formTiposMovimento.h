#pragma once

#include "people/TiposMovimento.h"
#include "people/formCadastroSimples.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class TMainSettings;

// "Cadastro de Tipos de Movimento": the types in a grid, one type's name and
// direction, the record buttons and "OK".
class TfrmTiposMovimento : public TfrmCadastroSimples
{
    Q_OBJECT

public:
    TfrmTiposMovimento(TiposMovimento &tipos, MessageService &messages, const TMainSettings &settings,
                       QWidget *parent = nullptr);

    QButtonGroup *Sentido() const { return m_sentido; }

    void done(int resultado) override;

private:
    void recarrega(int codigo) override;
    void carrega(int linha) override;
    void atualizaEstados() override;
    int grava() override;
    bool apaga() override;

    TiposMovimento &m_tipos;
    QVector<TiposMovimento::Tipo> m_lista;
    QButtonGroup *m_sentido = nullptr;
    QPushButton *m_ok = nullptr;
};
