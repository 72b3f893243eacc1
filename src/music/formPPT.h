#pragma once

#include <QDialog>

class ConversorDeApresentacao;
class MessageService;
class QAction;
class QLabel;
class QPdfDocument;
class QPdfView;

// The program's viewer of a presentation: a slide at a time, with the
// previous and next slides and the full screen, read from the PDF that the
// converter makes of the presentation. Not modal; a failure of the
// conversion is told to the user and closes the window.
class TfrmPPT : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPPT(MessageService &mensagens, QWidget *parent = nullptr);
    ~TfrmPPT() override;

    // Starts showing the presentation; pastaTemporaria takes its PDF.
    void SetArquivoPPT(const QString &arquivo, const QString &pastaTemporaria);
    const QString &ArquivoPPT() const { return m_arquivo; }

    ConversorDeApresentacao &Conversor() const { return *m_conversor; }
    QPdfDocument *Documento() const { return m_documento; }
    int Slide() const;
    int Slides() const;
    QAction *Acao(const char *nome) const;
    QLabel *pnlSlide() const { return m_pnlSlide; }

    void Anterior();
    void Proximo();
    void AlternaTelaCheia();

signals:
    // The slides are shown (or the conversion failed and the window closes).
    void Carregou(bool sucesso);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QAction *acao(const char *nome, const QString &texto, const QKeySequence &tecla);
    void mostra(const QString &pdf);
    void falhou(const QString &mensagem);
    void vaiPara(int slide);
    void atualiza();

    MessageService &m_mensagens;
    QString m_arquivo;
    ConversorDeApresentacao *m_conversor;
    QPdfDocument *m_documento;
    QPdfView *m_vista;
    QLabel *m_pnlSlide;
};
