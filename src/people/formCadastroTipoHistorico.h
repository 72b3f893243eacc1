#pragma once

#include "people/TiposHistorico.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Cadastro de Tipos de Histórico": the types in a grid, one type's name, its
// two complement labels and kinds, the record buttons, "OK" and "Cancela".
class TfrmCadastroTipoHistorico : public QDialog
{
    Q_OBJECT

public:
    // The kinds offered name "CL" by the cell word given.
    TfrmCadastroTipoHistorico(TiposHistorico &tipos, MessageService &messages, const QString &palavraCelula,
                              const QString &titulo, QWidget *parent = nullptr);

    void Novo();
    void Altera();
    void Exclui();
    bool Salva();
    void Cancela();
    bool Editando() const { return m_editando; }

    QLineEdit *Nome() const { return m_nome; }
    QLineEdit *NomeComp(int i) const { return m_nomesComp[i]; }
    QComboBox *TipoComp(int i) const { return m_tiposComp[i]; }
    QTableWidget *Grade() const { return m_grade; }

    void done(int resultado) override;

private:
    void recarrega(int codigo);
    void carrega(int linha);
    void atualizaEstados();
    void tipoEscolhido(int i);

    TiposHistorico &m_tipos;
    MessageService &m_messages;
    QVector<TiposHistorico::Tipo> m_lista;
    int m_codigoAtual = 0;
    bool m_editando = false;
    QLineEdit *m_nome = nullptr;
    std::array<QLineEdit *, 2> m_nomesComp{};
    std::array<QComboBox *, 2> m_tiposComp{};
    QTableWidget *m_grade = nullptr;
    QPushButton *m_novo = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr,
                *m_ok = nullptr, *m_fecha = nullptr;
};
