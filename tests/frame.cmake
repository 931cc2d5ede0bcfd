stakko_test(test_rahmen frame app/RahmenTest.cpp)
stakko_test(test_tasten frame settings/TastenTest.cpp)
