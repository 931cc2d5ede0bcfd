stakko_test(test_rahmen frame app/RahmenTest.cpp)
