// The yardstick of the start-up measurement: a bare Qt Widgets window that shows one label.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tralalino"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(400, 200);
    label.show();
    return QApplication::exec();
}
