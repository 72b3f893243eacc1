#pragma once

#include <QWidget>

class AjusteDeSom;
class QPlainTextEdit;

// The person page's "Config. som": a performer's adjustment on the mixing
// desk and stage set-up for the function chosen in the qualifications tree,
// read-only unless they are being changed.
class TfraAjusteSom : public QWidget
{
    Q_OBJECT

public:
    explicit TfraAjusteSom(AjusteDeSom &ajuste, QWidget *parent = nullptr);

    void Carrega();
    // Shows what is being edited now (the template an empty adjustment
    // started with) and focuses the adjustment.
    void MostraEdicao();

    QPlainTextEdit *dbmmAjusteSomNoPA() const { return m_ajuste; }
    QPlainTextEdit *dbmmConfiguracaoSom() const { return m_configuracao; }

private:
    AjusteDeSom &m_dados;
    QPlainTextEdit *m_ajuste;
    QPlainTextEdit *m_configuracao;
    bool m_carregando = false;
};
