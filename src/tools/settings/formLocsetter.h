#pragma once

#include "core/settings/LocalSettings.h"
#include "tools/settings/CamposDoArquivo.h"
#include "tools/settings/TdmLocsetter.h"
#include "tools/settings/formEditorDeConfiguracao.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The local settings editor: how this computer takes part in the
// installation, where the database and the document folders are, and the
// fonts and options of the song-text tools.
class TfrmLocsetter : public TfrmEditorDeConfiguracao
{
    Q_OBJECT

public:
    // The file must exist (see Abre).
    TfrmLocsetter(const ProgramFolder &pasta, MessageService &mensagens, ProcessService &processos,
                  QWidget *parent = nullptr);

    // Empty when the folder has a local settings file; otherwise the message
    // that ends the editor.
    static QString VerificaArquivo(const ProgramFolder &pasta);

protected:
    bool Confirma() override;

private:
    void criaArquitetura();
    void criaBancoDeDados();
    void criaPastas();
    void criaAplicativos();
    void criaFontes();
    void criaHarmonias();
    void criaLetras();
    QLineEdit *campoDeCaminho(QWidget *pagina, const QString &rotulo, const std::function<void(QLineEdit *)> &escolhe);
    void escolhePasta(QLineEdit *campo);
    void aplica(const struct EstadoDaArquitetura &estado);
    void aoEscolherConfig();
    void aoEscolherEstacao();
    void aoSairDoBancoDeDados();
    TdmLocsetter::Dados dados() const;
    QWidget *campoDaFalha(const TdmLocsetter::Falha &falha) const;
    QWidget *paginaDaFalha(const TdmLocsetter::Falha &falha) const;
    QString config() const;

    LocalSettings m_local;
    TdmLocsetter m_dm;
    CamposDoArquivo m_campos;

    QWidget *m_pgArquitetura = nullptr;
    QWidget *m_pgBancoDeDados = nullptr;
    QWidget *m_pgPastas = nullptr;
    QWidget *m_pgLetras = nullptr;
    QRadioButton *m_rbMonousuario = nullptr;
    QRadioButton *m_rbRedeLocal = nullptr;
    QRadioButton *m_rbPrincipal = nullptr;
    QRadioButton *m_rbSecundaria = nullptr;
    QRadioButton *m_rbWeb = nullptr;
    QRadioButton *m_rbViaRede = nullptr;
    QRadioButton *m_rbManual = nullptr;
    QLineEdit *m_edtPastaPrincipal = nullptr;
    QToolButton *m_btnPastaPrincipal = nullptr;
    QLineEdit *m_edtCaminhoBD = nullptr;
    QLineEdit *m_edtCaminhoModelo = nullptr;
    QList<QLineEdit *> m_edtPastas;
    bool m_avisandoBD = false;
};
