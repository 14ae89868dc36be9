#include "app/tests/window_test_support.h"
class T : public QObject { Q_OBJECT };
TESVAN_WINDOW_TEST_MAIN(T)
#include "input_file_test.moc"
