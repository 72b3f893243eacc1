#pragma once

#include "people/TiposHistorico.h"
#include "people/formCadastroSimples.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Cadastro de Tipos de Histórico": the types in a grid, one type's name, its
// two complement labels and kinds, the record buttons, "OK" and "Cancela".
class TfrmCadastroTipoHistorico : public TfrmCadastroSimples
{
    Q_OBJECT

public:
    // The kinds offered name "CL" by the cell word given.
    TfrmCadastroTipoHistorico(TiposHistorico &tipos, MessageService &messages, const QString &palavraCelula,
                              const QString &titulo, QWidget *parent = nullptr);

    QLineEdit *NomeComp(int i) const { return m_nomesComp[i]; }
    QComboBox *TipoComp(int i) const { return m_tiposComp[i]; }

    void done(int resultado) override;

private:
    void recarrega(int codigo) override;
    void carrega(int linha) override;
    void atualizaEstados() override;
    int grava() override;
    bool apaga() override;
    void tipoEscolhido(int i);

    TiposHistorico &m_tipos;
    QVector<TiposHistorico::Tipo> m_lista;
    std::array<QLineEdit *, 2> m_nomesComp{};
    std::array<QComboBox *, 2> m_tiposComp{};
    QPushButton *m_ok = nullptr, *m_fecha = nullptr;
};
