#pragma once

#include <QDialog>
#include <QImage>

class MessageService;
class ProcessService;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Escolha de imagem": opens a BMP or JPEG picture, frames a region of the
// standard photo size (or takes the whole picture when it fits), and saves
// the final image as a JPEG file, whose path becomes the person's photo.
class TfrmTrataFoto : public QDialog
{
    Q_OBJECT

public:
    struct Contexto
    {
        MessageService *messages = nullptr;
        ProcessService *processes = nullptr;
        QString programFolder;  // ends with "/": its Quorvelle.ini keeps the standard size
        QString pastaFotos;     // where the chooser starts without a photo
        QString caminhoFoto;    // the person's photo now
    };

    explicit TfrmTrataFoto(Contexto contexto, QWidget *parent = nullptr);

    // "Abre": the chooser, then the picture. False when nothing was loaded.
    bool Abre();
    // Loads a picture file; a file that is neither BMP nor JPEG is refused with a message.
    bool CarregaArquivo(const QString &arquivo);
    // Releasing the mouse on the frame: the framed region, its top left at this point of the picture.
    void CopiaRegiao(const QPoint &cantoSuperiorEsquerdo);
    // "Copia": the whole picture, centred.
    void Copia();
    // "Salva": false when the dialog stays open.
    bool Salva();

    QSize Padrao() const;
    void SetPadrao(const QSize &padrao);
    const QImage &ImagemFinal() const { return m_final; }
    const QImage &Original() const { return m_original; }
    // The photo's path after a save; the person's photo as it was otherwise.
    const QString &CaminhoFoto() const { return m_ctx.caminhoFoto; }
    QPushButton *btnCopia() const { return m_copia; }
    QFrame *shpQuadro() const { return m_quadro; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void mostraFinal();
    void mostraQuadro(const QPoint &posicao);
    void gravaPadrao();
    // False when the file could not be written (the user was told); caminho stays empty when cancelled.
    bool salvaComo(const QImage &imagem, const QString &proposto, QString &caminho);

    Contexto m_ctx;
    QImage m_original;
    QImage m_final;
    QString m_arquivoOriginal;
    bool m_abriu = false;
    QLabel *m_figura;
    QFrame *m_quadro;
    QLabel *m_imagemFinal;
    QSpinBox *m_largura;
    QSpinBox *m_altura;
    QLineEdit *m_larguraOriginal;
    QLineEdit *m_alturaOriginal;
    QComboBox *m_tipo;
    QPushButton *m_copia;
};
