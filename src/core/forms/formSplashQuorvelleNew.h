#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The window shown while the program starts: borderless, centred, with one of
// two pictures in the same place (the standard one, or the partner hymnal's).
class TfrmSplashQuorvelleNew : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmSplashQuorvelleNew(const QString &programFolder, QWidget *parent = nullptr);

    QLabel *imgPadrao() const { return m_imgPadrao; }
    QLabel *imgHinarioParceiro() const { return m_imgHinarioParceiro; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void centreOnScreen();

    QString m_programFolder;
    QLabel *m_imgPadrao;
    QLabel *m_imgHinarioParceiro;
};
