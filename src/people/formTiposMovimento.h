#pragma once

#include "people/TiposMovimento.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TMainSettings;

// "Cadastro de Tipos de Movimento": the types in a grid, one type's name and
// direction, the record buttons and "OK".
class TfrmTiposMovimento : public QDialog
{
    Q_OBJECT

public:
    TfrmTiposMovimento(TiposMovimento &tipos, MessageService &messages, const TMainSettings &settings,
                       QWidget *parent = nullptr);

    void Novo();
    void Altera();
    void Exclui();
    bool Salva();
    void Cancela();
    bool Editando() const { return m_editando; }

    QLineEdit *Nome() const { return m_nome; }
    QButtonGroup *Sentido() const { return m_sentido; }
    QTableWidget *Grade() const { return m_grade; }

    void done(int resultado) override;

private:
    void recarrega(int codigo);
    void carrega(int linha);
    void atualizaEstados();

    TiposMovimento &m_tipos;
    MessageService &m_messages;
    QVector<TiposMovimento::Tipo> m_lista;
    int m_codigoAtual = 0;
    bool m_editando = false;
    QLineEdit *m_nome = nullptr;
    QButtonGroup *m_sentido = nullptr;
    QTableWidget *m_grade = nullptr;
    QPushButton *m_novo = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr,
                *m_ok = nullptr;
};
