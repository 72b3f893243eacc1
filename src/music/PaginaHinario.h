#pragma once

#include <QWidget>

class AcoesRepertorio;
class QLineEdit;

// The hymnal page: its name, read-only while browsing.
class PaginaHinario : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaHinario(AcoesRepertorio &acoes, QWidget *parent = nullptr);

    void Mostra();
    QLineEdit *edtNome() const { return m_nome; }

private:
    AcoesRepertorio &m_acoes;
    QLineEdit *m_nome;
};
