#pragma once

#include "core/db/JetRecordset.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QPushButton;
class TMainSettings;

// The chooser of one child entity (a team, a person...) to link under a tree
// node. The choice lands in the main window's EscolheuEntidade,
// CodEntidadeFilha and NomeEntidadeFilha.
class TfrmIncluiFilho : public QDialog
{
    Q_OBJECT

public:
    TfrmIncluiFilho(TMainSettings &settings, const QString &applicationTitle, QWidget *parent = nullptr);

    void SetTituloEntidade(const QString &title);
    // The candidates: the rows, the key field and the shown field.
    void SetLista(const JetRecordset &rows, const QString &keyField, const QString &listField);
    // The summary of a person shown as the hint while people are listed.
    void SetResumoPessoa(std::function<QString(const QVariant &code)> summary) { m_resumo = std::move(summary); }

    QComboBox *dblcEntidadeFilha() const { return m_lookup; }
    QGroupBox *grpbxTituloEntidade() const { return m_group; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancela() const { return m_cancela; }

    void FormShow();
    void Confirma();
    void Cancela();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void atualizaOK();

    TMainSettings &m_settings;
    QString m_titulo;
    QString m_keyField;
    std::function<QString(const QVariant &)> m_resumo;
    QGroupBox *m_group;
    QComboBox *m_lookup;
    QPushButton *m_ok;
    QPushButton *m_cancela;
};
