#pragma once

#include <QWidget>

class AcoesRepertorio;
class QLineEdit;

// The page of a theme or of a keyword: its text, typed only while a new one
// is being created (they are never changed).
class PaginaTema : public QWidget
{
    Q_OBJECT

public:
    PaginaTema(AcoesRepertorio &acoes, bool palavraChave, QWidget *parent = nullptr);

    void Mostra();
    QLineEdit *edtTexto() const { return m_texto; }

private:
    AcoesRepertorio &m_acoes;
    bool m_palavraChave;
    QLineEdit *m_texto;
};
