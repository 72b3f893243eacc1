#pragma once

#include <QGroupBox>

class QLineEdit;
class QToolButton;

// The file box: a file's path, its size and its three dates. The host screen
// runs its own open dialog (the "..." button asks for it) and sets the path.
class TfraArquivo : public QGroupBox
{
    Q_OBJECT

public:
    explicit TfraArquivo(QWidget *parent = nullptr);

    void SetCaminho(const QString &path);
    QString Caminho() const;
    // The four information edits are writable only while this is true.
    void SetHabilitaEscrita(bool enabled);
    bool HabilitaEscrita() const { return m_habilitaEscrita; }

    void MostraInformacoesArquivo();
    void Limpa();
    // When the path names an existing file, shows its information.
    void btnAqrImagemClick();

    QLineEdit *lbledtNomeArquivo() const { return m_path; }
    QLineEdit *lbledtTamArq() const { return m_tamanho; }
    QLineEdit *lbledtCriacaoArq() const { return m_criacao; }
    QLineEdit *lbledtUltAcessoArq() const { return m_acesso; }
    QLineEdit *lbledtUltAtuArq() const { return m_atualizacao; }
    QToolButton *btnBusca() const { return m_busca; }

signals:
    // The "..." button: the host chooses a file and sets the path.
    void BuscaArquivo();

private:
    QLineEdit *campo(const QString &name);

    QLineEdit *m_path;
    QLineEdit *m_tamanho;
    QLineEdit *m_criacao;
    QLineEdit *m_acesso;
    QLineEdit *m_atualizacao;
    QToolButton *m_busca;
    bool m_habilitaEscrita = false;
};
