#pragma once

#include "reports/pessoas/SecaoDaFicha.h"

#include <QDialog>

class QCheckBox;
class QListWidget;

// The sections of the personal data sheet, chosen after "OK" of the
// report-parameter window: every section ticked at each show, less those
// an organisation has no use for and the private annotations of a user
// who may not read them. Anything but "OK" cancels the sheet.
class TfrmParamDadosPartic : public QDialog
{
    Q_OBJECT

public:
    TfrmParamDadosPartic(const QString &tituloDoPrograma, QWidget *parent = nullptr);

    // Ticks every item, then leaves enabled only what the people chosen may have.
    void Prepara(bool pessoaFisica, bool podeVerAnotacoes);
    // The ticked items; meaningful after "OK".
    SecaoDaFicha::Marcadas Marcadas() const;
    // "Quebrar página por participante" (ticked, and hidden: a page a person).
    bool QuebraPagina() const;

    QListWidget *chklstbxVisualiza() const { return m_lista; }

private:
    void habilita(SecaoDaFicha::Secao secao, bool habilitada);

    QListWidget *m_lista;
    QCheckBox *m_quebra;
};
