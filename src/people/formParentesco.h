#pragma once

#include "people/CadastroFamiliar.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class TdmFamilias;

// The kinship dialog: the relative among the physical persons, the
// relationship among the choices of the person's sex, and "OK" through the
// chain of the kinship rules. It lives for one showing.
class TfrmCadastroFamiliar : public QDialog
{
    Q_OBJECT

public:
    TfrmCadastroFamiliar(TdmFamilias &familias, CadastroFamiliar &cadastro, QWidget *parent = nullptr);

    // The person to whom the relative is added and the person's sex.
    void SetPessoa(const CadastroFamiliar::Pessoa &pessoa) { m_pessoa = pessoa; }
    void SetSexo(const QString &sexo);
    // The hint of the chosen relative.
    void SetHintPessoa(std::function<QString(int codigo)> hint) { m_hint = std::move(hint); }

    // Reads the list of people again.
    void AtualizaLista();
    // "OK": closes only once the link is stored.
    void Confirma();

    QComboBox *Parente() const { return m_parente; }
    QButtonGroup *Parentesco() const { return m_parentesco; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostraHint();

    TdmFamilias &m_familias;
    CadastroFamiliar &m_cadastro;
    CadastroFamiliar::Pessoa m_pessoa;
    std::function<QString(int)> m_hint;
    QComboBox *m_parente = nullptr;
    QGroupBox *m_grupo = nullptr;
    QButtonGroup *m_parentesco = nullptr;
};
