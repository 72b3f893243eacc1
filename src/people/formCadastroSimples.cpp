/*
 * Runs one edit cycle over a grid of records, with m_editando as the state that each button slot
 * checks before acting. The derived dialog supplies storage through grava and apaga, and display
 * through carrega, recarrega and atualizaEstados. It must create the grid and the buttons before
 * calling ligaControles, which connects them through their pointers.
 */
#include "people/formCadastroSimples.h"

#include "core/services/MessageService.h"
#include "core/services/OperacaoEmAndamento.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

TfrmCadastroSimples::TfrmCadastroSimples(MessageService &messages, QWidget *parent) : QDialog(parent), m_messages(messages) {}

void TfrmCadastroSimples::ligaControles()
{
    connect(m_novo, &QPushButton::clicked, this, &TfrmCadastroSimples::Novo);
    connect(m_altera, &QPushButton::clicked, this, &TfrmCadastroSimples::Altera);
    connect(m_exclui, &QPushButton::clicked, this, &TfrmCadastroSimples::Exclui);
    connect(m_salva, &QPushButton::clicked, this, &TfrmCadastroSimples::Salva);
    connect(m_cancela, &QPushButton::clicked, this, &TfrmCadastroSimples::Cancela);
    // A move in the grid during an edit must not reload the boxes, or the text being typed would
    // be lost.
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (!m_editando)
            carrega(linha);
    });
}

void TfrmCadastroSimples::atualizaBotoes(bool haRegistro)
{
    m_novo->setEnabled(!m_editando);
    m_altera->setEnabled(!m_editando && haRegistro);
    m_exclui->setEnabled(!m_editando && haRegistro);
    m_salva->setEnabled(m_editando);
    m_cancela->setEnabled(m_editando);
    m_grade->setEnabled(!m_editando);
}

bool TfrmCadastroSimples::confirmaFechar()
{
    return ConfirmaFecharComOperacaoEmAndamento(m_messages);
}

void TfrmCadastroSimples::Novo()
{
    if (m_editando)
        return;
    // Row -1 matches no record, so the boxes start empty. carrega runs while m_editando is still
    // false, hence the second atualizaEstados below.
    carrega(-1);
    m_editando = true;
    atualizaEstados();
    m_nome->setFocus();
}

void TfrmCadastroSimples::Altera()
{
    if (m_editando || m_codigoAtual == 0)
        return;
    m_editando = true;
    atualizaEstados();
    m_nome->setFocus();
}

bool TfrmCadastroSimples::Salva()
{
    if (!m_editando)
        return false;
    // A refusal leaves m_editando set and the typed text in place for correction.
    const int codigo = grava();
    if (codigo == 0)
        return false;
    m_editando = false;
    recarrega(codigo);
    return true;
}

void TfrmCadastroSimples::Cancela()
{
    if (!m_editando)
        return;
    // Cleared before recarrega, whose reload refreshes the buttons from this flag.
    m_editando = false;
    recarrega(m_codigoAtual);
}

void TfrmCadastroSimples::Exclui()
{
    if (!m_editando && m_codigoAtual != 0 && apaga())
        recarrega(0);
}
