/*
 * Declares the editor window for the settings file that the whole installation shares, on top of
 * TfrmEditorDeConfiguracao. The path of that file comes in through the constructor, next to the
 * program folder and the message and process services. Pages and groups are split over private
 * cria methods, while SharedSettings and CamposDoArquivo are held as members for the file and its
 * fields.
 */
#pragma once

#include "core/settings/SharedSettings.h"
#include "tools/settings/CamposDoArquivo.h"
#include "tools/settings/formEditorDeConfiguracao.h"

// Forward declarations are enough for the widget pointers below; a source file that calls into
// these widgets must include their Qt headers.
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The shared settings editor: the church's identity and words, default
// values, backup and e-mail options, finance, classes and small groups, and
// the logos, kept in the shared file of the installation.
class TfrmGensetterQuorvelle : public TfrmEditorDeConfiguracao
{
    Q_OBJECT

public:
    // caminho: the shared file (TdmGensetter::Localiza).
    TfrmGensetterQuorvelle(const QString &caminho, const ProgramFolder &pasta, MessageService &mensagens,
                           ProcessService &processos, QWidget *parent = nullptr);

protected:
    bool Confirma() override;

private:
    void criaPersonalizacao();
    void criaValoresPadrao();
    void criaDenominacao(QWidget *pagina);
    void criaEndereco(QWidget *pagina);
    void criaDigitos(QWidget *pagina);
    void criaVinculos();
    void criaBancoDeDados();
    void criaCorreio();
    void criaSomESuporte();
    void criaFinanceiro();
    void criaEBD();
    void criaCelulas();
    void criaImagens();
    // The four keys have one type, so a swapped pair still compiles: keep the order punctuality,
    // Bible, lesson, justification in each call.
    void presencas(QWidget *grupo, const BoolKey &pontualidade, const BoolKey &biblia, const BoolKey &licao,
                   const BoolKey &justificativa);
    void logo(QFormLayout *form, const QString &rotulo, const QString &titulo, const TextKey &key);
    void aplicaDenominacao(const QString &nome);
    void aoSairDoIntervalo();

    QLineEdit *texto(QFormLayout *form, const QString &rotulo, const TextKey &key);
    QPlainTextEdit *linhas(QFormLayout *form, const QString &rotulo, const TextKey &key);
    QCheckBox *marca(QFormLayout *form, const QString &rotulo, const BoolKey &key);

    // Declared before m_campos, so it is constructed first and destroyed last.
    SharedSettings m_remoto;
    CamposDoArquivo m_campos;

    QWidget *m_pgBancoDeDados = nullptr;
    QWidget *m_pgCorreio = nullptr;
    QWidget *m_pgCelulas = nullptr;
    QComboBox *m_cmbDenominacao = nullptr;
    QLineEdit *m_edtRegional = nullptr;
    QLineEdit *m_edtDistrital = nullptr;
    QLineEdit *m_edtMicroregiao = nullptr;
    QLineEdit *m_edtCongregacao = nullptr;
    QCheckBox *m_chkBatismo = nullptr;
    QComboBox *m_cmbGenero = nullptr;
    QLineEdit *m_edtComponente = nullptr;
    QLineEdit *m_edtPastaBackup = nullptr;
    QLineEdit *m_edtIntervalo = nullptr;
    bool m_avisandoIntervalo = false;
};
